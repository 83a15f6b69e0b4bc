package defs is
  constant K : integer := 10;
  constant NAME : string := "alpha";
end package defs;
