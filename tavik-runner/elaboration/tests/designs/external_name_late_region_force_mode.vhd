-- A force without a mode through an external name whose object is elaborated after the process's region
-- is refused as not yet supported: the mode depends on the object.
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
      <<signal .tb.dut.v : bit_vector(1 to 3)>> <= force "010";
      wait;
    end process;
  end block;
  dut : entity work.inner;
end architecture;
