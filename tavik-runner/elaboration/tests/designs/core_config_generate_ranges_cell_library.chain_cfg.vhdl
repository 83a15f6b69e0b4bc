library cells;

configuration chain_cfg of acc_chain is
  for rtl
    for g_stage(0)
      for u_add : adder
        use entity cells.adder(ripple);
      end for;
    end for;
    for g_stage(1 to 2)
      for u_add : adder
        use entity cells.adder(behav) generic map (W => W, TAG => "middle");
      end for;
      for g_reg(registered)
        for u_reg : reg_n
          use entity cells.reg_n(rtl);
        end for;
      end for;
    end for;
    for g_stage(3 to 5)
      for all : adder
        use entity cells.adder(ripple);
      end for;
      for g_reg(registered)
        for all : reg_n
          use entity cells.reg_n(rtl);
        end for;
      end for;
    end for;
  end for;
end configuration;
