-- User-defined attributes of signals, entities, types, constants and variables read in expressions.
package attrs is
  attribute width : integer;
  attribute label_text : string;
  attribute enabled : boolean;
  constant base : integer := 10;
  signal pkg_s : bit;
  attribute width of pkg_s : signal is base + 2;
end package;

use work.attrs.all;

entity child is
  generic (n : integer);
end entity;

architecture a of child is
  signal data : bit_vector(n - 1 downto 0);
  attribute width of data : signal is data'length * 2;
  attribute label_text of data : signal is "data of " & integer'image(n) & " bits";
begin
  process
  begin
    report data'label_text & ", width " & integer'image(data'width);
    wait;
  end process;
end architecture;

use work.attrs.all;

entity tb is
  generic (g : integer := 4);
  attribute label_text of tb : entity is "top bench";
end entity;

architecture a of tb is
  type state is (idle, run);
  attribute width of state : type is 2;
  signal s : bit_vector(7 downto 0);
  attribute width of s : signal is s'length;
  attribute label_text of s : signal is "data bus";
  constant c : integer := 3;
  attribute width of c : constant is c * g;
  attribute enabled of c : constant is g > 2;
  signal n : integer := 1;
begin
  u1 : entity work.child generic map (n => 3);
  u2 : entity work.child generic map (n => 12);

  process
    variable v : integer;
    attribute width of v : variable is 32;
  begin
    report "s width " & integer'image(s'width) & " label " & s'label_text;
    report "tb " & tb'label_text & " state " & integer'image(state'width);
    report "c " & integer'image(c'width) & " " & boolean'image(c'enabled);
    report "v " & integer'image(v'width) & " pkg_s " & integer'image(pkg_s'width);
    v := s'width + n;
    report "sum " & integer'image(v);
    if c'enabled then
      report "enabled";
    end if;
    wait;
  end process;
end architecture;
