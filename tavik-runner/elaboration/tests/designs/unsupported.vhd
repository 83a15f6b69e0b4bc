-- A construct not yet supported is a located error with exit status 1: a process that takes a composite
-- 'DELAYED of an object of an instance elaborated after the process's region.
entity inner is
end entity;
architecture a of inner is
  signal v : bit_vector(1 to 3) := "101";
begin
end architecture;

entity tb is
end entity tb;

architecture sim of tb is
begin
  checker : block
  begin
    process
    begin
      report to_string(<<signal .tb.dut.v : bit_vector(1 to 3)>>'delayed(1 ns));
      wait;
    end process;
  end block;
  dut : entity work.inner;
end architecture sim;
