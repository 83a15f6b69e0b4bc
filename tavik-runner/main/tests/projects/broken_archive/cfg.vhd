configuration tb_cfg of tb is
  for sim
    for u : adder use entity dsg.adder(rtl); end for;
  end for;
end configuration;
