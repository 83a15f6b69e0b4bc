package cfg_pkg is
  constant DEPTH : positive := 4;
end cfg_pkg;
