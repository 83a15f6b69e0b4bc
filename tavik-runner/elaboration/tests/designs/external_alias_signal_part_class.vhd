-- An external constant name of an alias of a part of a signal.
entity dut is
end entity;
architecture rtl of dut is
  signal s : bit_vector(7 downto 0) := x"A5";
  alias lo is s(3 downto 0);
begin
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  u : entity work.dut;
  process
    alias n is <<constant .tb.u.lo : bit_vector>>;
  begin
    report "read";
    wait;
  end process;
end architecture;
