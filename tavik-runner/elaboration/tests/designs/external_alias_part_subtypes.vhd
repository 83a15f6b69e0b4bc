-- External names of aliases of parts of signals read through the name's own index ranges, or the part's
-- when the name's subtype leaves them open.
entity dut is
end entity;
architecture rtl of dut is
  type small_array is array (natural range <>) of integer range 0 to 7;
  signal s : bit_vector(7 downto 0) := x"1E";
  signal v : small_array(0 to 3) := (1, 2, 3, 4);
  alias lo is s(3 downto 0);
  alias hi : bit_vector(0 to 3) is s(7 downto 4);
  alias b is s(1);
  alias v2 is v(2);
begin
end architecture;

entity tb is
end entity;
architecture sim of tb is
  subtype small is integer range 0 to 7;
begin
  u : entity work.dut;
  process
    alias l is <<signal .tb.u.lo : bit_vector(0 to 3)>>;
    alias h is <<signal .tb.u.hi : bit_vector>>;
    alias x is <<signal .tb.u.b : bit>>;
    alias e is <<signal .tb.u.v2 : small>>;
  begin
    report "l=" & to_string(l) & " l(0)=" & bit'image(l(0)) & " l'left=" & integer'image(l'left)
      & " h=" & to_string(h) & " h'left=" & integer'image(h'left) & " x=" & bit'image(x)
      & " e=" & integer'image(e);
    wait;
  end process;
end architecture;
