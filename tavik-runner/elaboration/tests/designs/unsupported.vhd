-- A construct not yet supported is a located error with exit status 1: a process that takes an implicit
-- signal of an object of an instance elaborated after the process's region.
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
      report boolean'image(<<signal .tb.dut.v : bit_vector(1 to 3)>>'stable);
      wait;
    end process;
  end block;
  dut : entity work.inner;
end architecture sim;
