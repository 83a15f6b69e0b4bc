package cfg_pkg is
  constant depth : positive := 4;
end package cfg_pkg;
