-- Parts of external names that denote aliases of parts (slices, elements and fields of them) are the
-- actuals of ports, constrained and unconstrained, in and out: each port reads or drives just those
-- elements of the aliased signal.
package shapes is
  type pair is record bits : bit_vector(3 downto 0); count : integer; end record;
  type pairs is array (0 to 1) of pair;
end package;

use work.shapes.all;

entity dut is
end entity;

architecture rtl of dut is
  signal word : bit_vector(7 downto 0) := x"A5";
  alias low is word(3 downto 0);
  signal items : pairs := (("0001", 1), ("0110", 2));
  alias second is items(1);
  signal driven : bit_vector(7 downto 0) := x"00";
  alias high is driven(7 downto 4);
begin
  process
  begin
    wait for 2 ns;
    word <= x"3C";
    items(1) <= ("1011", 14);
    wait for 2 ns;
    report "driven " & to_string(driven);
    wait;
  end process;
end architecture;

entity watch is
  port (a : in bit_vector; tag : in string);
end entity;

architecture rtl of watch is
begin
  process (a)
  begin
    report tag & " " & to_string(a) & " bounds " & integer'image(a'left) & ":" & integer'image(a'right);
  end process;
end architecture;

entity fixed is
  port (a : in bit_vector(1 downto 0); n : in integer; e : in bit; tag : in string);
end entity;

architecture rtl of fixed is
begin
  process (a, n, e)
  begin
    report tag & " " & to_string(a) & " " & integer'image(n) & " " & bit'image(e);
  end process;
end architecture;

entity drive is
  port (y : out bit_vector(1 downto 0));
end entity;

architecture rtl of drive is
begin
  y <= "11" after 1 ns;
end architecture;

use work.shapes.all;

entity tb is
end entity;

architecture sim of tb is
  alias probe is <<signal .tb.u.low : bit_vector(3 downto 0)>>;
begin
  u : entity work.dut;
  w1 : entity work.watch port map (a => probe(2 downto 1), tag => "slice");
  w2 : entity work.watch port map (a => <<signal .tb.u.second : pair>>.bits, tag => "field");
  w3 : entity work.watch port map (a => <<signal .tb.u.second : pair>>.bits(2 downto 1), tag => "field slice");
  w4 : entity work.watch port map (a(0) => <<signal .tb.u.second : pair>>.bits(3),
                                   a(1) => probe(0), tag => "elements");
  f1 : entity work.fixed port map (a => probe(3 downto 2), n => <<signal .tb.u.second : pair>>.count,
                                   e => probe(0), tag => "fixed");
  d : entity work.drive port map (y => <<signal .tb.u.high : bit_vector(3 downto 0)>>(2 downto 1));
end architecture;
