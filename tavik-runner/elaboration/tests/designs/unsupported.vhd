-- A construct not yet supported is a located error with exit status 1: a process that reads an object of an
-- instance elaborated after the process's region through an alias of an external name whose subtype takes
-- its index range from the object.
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
      alias late is <<signal .tb.dut.v : bit_vector>>;
    begin
      report to_string(late);
      wait;
    end process;
  end block;
  dut : entity work.inner;
end architecture sim;
