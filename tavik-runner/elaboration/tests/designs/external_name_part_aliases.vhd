-- Aliases of parts of external names, passed to overloaded subprograms: slices and elements of external
-- constants and signals take the type of the part.
entity dut is
end entity;
architecture rtl of dut is
  constant c : bit_vector(7 downto 0) := x"A5";
  signal s : bit_vector(7 downto 0) := x"A5";
begin
  s <= x"3C" after 2 ns;
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  u : entity work.dut;
  process
    alias h is <<constant .tb.u.c : bit_vector>>(7 downto 4);
    alias b is <<constant .tb.u.c : bit_vector>>(2);
    alias hs is <<signal .tb.u.s : bit_vector>>(3 downto 0);
  begin
    report "h=" & to_string(h) & " h'left=" & integer'image(h'left) & " b=" & bit'image(b);
    report "hs=" & to_string(hs);
    wait on hs;
    report "hs=" & to_string(hs);
    wait;
  end process;
end architecture;
