package body util_pkg is
  function twice(x : integer) return integer is begin return 2*x; end;
end package body;
