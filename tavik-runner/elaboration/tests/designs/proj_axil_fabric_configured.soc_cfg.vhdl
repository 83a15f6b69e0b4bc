library axi;

configuration soc_cfg of soc_top is
  for struct
    for slots(0 to 1)
      for slave : axil_slave
        use entity axi.axil_slave(regs);
      end for;
    end for;
    for slots(2)
      for slave : axil_slave
        use entity axi.axil_slave(ram);
      end for;
    end for;
    for slots(3)
      for all : axil_slave
        use entity axi.axil_slave(regs) generic map (WORDS => 4, ID => 16#AAAA#);
      end for;
    end for;
  end for;
end configuration;
