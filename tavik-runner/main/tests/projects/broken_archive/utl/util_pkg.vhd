package util_pkg is
  constant WIDTH : natural := 8;
  function twice(x : integer) return integer;
end package;
