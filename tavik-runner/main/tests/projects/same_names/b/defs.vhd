package defs is
  constant K : integer := 20;
  constant NAME : string := "beta";
end package defs;
