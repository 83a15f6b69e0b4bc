-- Implicit signals of objects of an instance elaborated after the process's region, through external
-- names: 'STABLE and 'QUIET read as values, with and without a time, 'DELAYED of a scalar and of an
-- element, and a wait on 'TRANSACTION, beside 'EVENT and 'LAST_VALUE of the same names.
entity inner is
end entity;
architecture a of inner is
  signal n : integer := 0;
  signal v : bit_vector(0 to 1) := "00";
begin
  n <= 1 after 1 ns, 1 after 2 ns, 2 after 3 ns;
  v <= "01" after 2 ns;
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  checker : block
  begin
    process
    begin
      for step in 1 to 4 loop
        wait on <<signal .tb.dut.n : integer>>'transaction;
        report "n " & integer'image(<<signal .tb.dut.n : integer>>) & " event "
          & boolean'image(<<signal .tb.dut.n : integer>>'event) & " last "
          & integer'image(<<signal .tb.dut.n : integer>>'last_value) & " stable "
          & boolean'image(<<signal .tb.dut.n : integer>>'stable) & " quiet 1.5 ns "
          & boolean'image(<<signal .tb.dut.n : integer>>'quiet(1500 ps)) & " delayed "
          & integer'image(<<signal .tb.dut.n : integer>>'delayed(1 ns));
        exit when now >= 3 ns;
      end loop;
      wait for 500 ps;
      report "v(1) stable 2 ns " & boolean'image(<<signal .tb.dut.v : bit_vector(0 to 1)>>(1)'stable(2 ns))
        & " delayed " & bit'image(<<signal .tb.dut.v : bit_vector(0 to 1)>>(1)'delayed(2 ns));
      wait;
    end process;
  end block;
  dut : entity work.inner;
end architecture;
