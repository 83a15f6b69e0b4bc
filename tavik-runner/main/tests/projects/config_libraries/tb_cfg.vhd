library rtl;
use rtl.comps_pkg.all;
configuration tb_sat of tb is
  for sim
    for dut : acc
      use entity work.acc(struct);
      for struct
        for add : adder
          use entity rtl.adder(saturating);
        end for;
      end for;
    end for;
  end for;
end configuration tb_sat;
