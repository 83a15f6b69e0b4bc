-- User-defined attributes whose value is not static: the expression is evaluated once, when the attribute
-- specification is elaborated, and every read of the attribute gives that value.
package counting is
  type counter_t is protected
    impure function take return natural;
  end protected;
  shared variable ticket : counter_t;
  type spot is record
    row : natural;
    tag : character;
  end record;
  attribute place : spot;
  attribute serial : natural;
  constant base : natural := 100;
  attribute serial of base : constant is ticket.take + 1000;
end package;

package body counting is
  type counter_t is protected body
    variable n : natural := 0;
    impure function take return natural is
    begin
      n := n + 1;
      return n;
    end function;
  end protected body;
end package body;

use work.counting.all;

entity cell is
  generic (g : natural);
  port (p : in bit);
  attribute serial of p : signal is ticket.take + g;
end entity;

architecture rtl of cell is
  signal q : bit;
  attribute place of q : signal is (row => ticket.take, tag => character'val(64 + g));
  impure function summary return string is
  begin
    return integer'image(p'serial) & " " & integer'image(q'place.row) & q'place.tag;
  end function;
begin
  process
  begin
    wait for 1 ns;
    report "cell " & summary & " " & summary;
    wait;
  end process;
end architecture;

use work.counting.all;

entity tb is
end entity;

architecture a of tb is
  attribute stamp : string;
  attribute born : time;
  subtype nibble is bit_vector(0 to 3);
  attribute code : nibble;
  signal s, t : bit;
  attribute serial of s : signal is ticket.take;
  attribute serial of t : signal is ticket.take * 10;
  attribute stamp of t : signal is "t" & integer'image(ticket.take);
  attribute code of s : signal is (0 => '1', 1 => bit'val(ticket.take mod 2), 2 to 3 => '1');
  attribute born of t : signal is now;

  procedure show(tag : string) is
    variable limit : natural := 7;
    attribute serial of limit : variable is limit + ticket.take;
  begin
    limit := 0;
    report tag & " " & integer'image(limit'serial) & " " & integer'image(limit'serial);
  end procedure;
begin
  u1 : entity work.cell generic map (g => 1) port map (s);
  u2 : entity work.cell generic map (g => 2) port map (t);
  lanes : for i in 0 to 1 generate
    signal l : bit;
    attribute serial of l : signal is ticket.take + 10 * i;
  begin
    process
    begin
      report "lane " & integer'image(l'serial) & " " & integer'image(l'serial);
      wait;
    end process;
  end generate;
  process
    variable count : integer := 5;
    variable w : integer;
    attribute serial of w : variable is count;
  begin
    count := 7;
    wait for 2 ns;
    report integer'image(s'serial) & " " & integer'image(s'serial) & " " & integer'image(t'serial) & " " &
      t'stamp & " " & t'stamp & " " & to_string(s'code) & " w " & integer'image(w'serial) & " born " &
      time'image(t'born) & " base " & integer'image(base'serial) & " " & integer'image(base'serial);
    show("first");
    show("second");
    wait;
  end process;
end architecture;
