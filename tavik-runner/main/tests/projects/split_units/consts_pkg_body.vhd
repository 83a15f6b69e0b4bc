package body consts_pkg is
  constant SEED : natural := 3;
  function step(x : natural) return natural is
  begin
    return (x * 5 + SEED) mod 2 ** WIDTH;
  end function step;
end package body consts_pkg;
