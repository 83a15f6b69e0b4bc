-- The chain with the direct-form FIR and the legacy pipeline.
library legacy_lib;

configuration dsp_chain_cfg of dsp_chain is
  for rtl
    for u_fir : fir
      use entity work.fir(direct);
    end for;
    for all : delay_pipe
      use entity legacy_lib.delay_pipe(rtl);
    end for;
  end for;
end configuration dsp_chain_cfg;
