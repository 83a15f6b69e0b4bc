-- An external name of an alias of a part of a signal: a scalar part named with a subtype of another base type.
entity dut is
end entity;
architecture rtl of dut is
  type small_array is array (natural range <>) of integer range 0 to 7;
  signal s : bit_vector(7 downto 0) := x"1E";
  signal v : small_array(0 to 3) := (1, 2, 3, 4);
  alias lo is s(3 downto 0);
  alias b is s(1);
  alias v2 is v(2);
begin
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  u : entity work.dut;
  process
    alias n is <<signal .tb.u.b : boolean>>;
  begin
    report "read";
    wait;
  end process;
end architecture;
