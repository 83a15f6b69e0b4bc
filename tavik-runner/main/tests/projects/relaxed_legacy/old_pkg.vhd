package old_pkg is
  shared variable hits : integer := 0;
end old_pkg;
