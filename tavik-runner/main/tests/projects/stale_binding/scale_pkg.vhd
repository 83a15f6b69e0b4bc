package scale_pkg is
  constant FACTOR : integer := 2;
  function scale(x : integer) return integer;
end package scale_pkg;
package body scale_pkg is
  function scale(x : integer) return integer is
  begin
    return x * FACTOR;
  end function scale;
end package body scale_pkg;
