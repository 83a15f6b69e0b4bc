-- A process that reads an object of an instance elaborated after its region through an external name
-- whose subtype takes its index range from the object is refused as not yet supported.
entity inner is
end entity;
architecture a of inner is
  signal v : bit_vector(1 to 3) := "101";
begin
end architecture;

entity tb is
end entity;
architecture sim of tb is
begin
  checker : block
  begin
    process
    begin
      report to_string(<<signal .tb.dut.v : bit_vector>>);
      wait;
    end process;
  end block;
  dut : entity work.inner;
end architecture;
