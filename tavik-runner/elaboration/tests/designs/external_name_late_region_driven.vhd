-- A process that assigns an object of an instance elaborated after its region through an external name is
-- refused as not yet supported.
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
      <<signal .tb.dut.v : bit_vector(1 to 3)>> <= "010";
      wait;
    end process;
  end block;
  dut : entity work.inner;
end architecture;
