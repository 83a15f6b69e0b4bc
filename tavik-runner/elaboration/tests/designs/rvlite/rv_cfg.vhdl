-- The core with its boot image compiled in, instead of the default loader from a file.
configuration rv_core_rom of rv_core is
  for rtl
    for u_imem : rv_imem
      use entity work.rv_imem(rom_const);
    end for;
  end for;
end configuration rv_core_rom;
