package consts_pkg is
  constant WIDTH : natural := 8;
  constant SEED : natural;  -- deferred
  function step(x : natural) return natural;
end package consts_pkg;
