entity dut is
  port (o : out bit);
end entity dut;

architecture rtl of dut is
begin
  o <= '1';
end architecture rtl;

configuration dut_cfg of dut is
  for rtl
  end for;
end configuration dut_cfg;
