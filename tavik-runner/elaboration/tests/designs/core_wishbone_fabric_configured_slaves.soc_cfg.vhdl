library periph;

configuration soc_cfg of soc_top is
  for rtl
    for u_regs : wb_regbank
      use entity periph.wb_regbank(rtl);
    end for;
    for u_id : wb_regbank
      use entity periph.wb_regbank(rtl)
        generic map (N_REGS => 3, RESET_VAL => x"C0DE_0001");
    end for;
  end for;
end configuration;
