library wb;

-- The bench with the stand-in memory.
configuration tb_soc_echo of tb_soc is
  for sim
    for dut : soc
      use entity work.soc(struct);
      for struct
        for ram : wb.wb_pkg.wb_ram
          use entity wb.wb_ram(echo);
        end for;
      end for;
    end for;
  end for;
end configuration tb_soc_echo;
