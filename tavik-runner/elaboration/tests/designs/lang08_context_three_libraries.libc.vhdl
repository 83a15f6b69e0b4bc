library ieee, liba, libb;
context liba.base_ctx;
use libb.mid_pkg.all;
package top_pkg is
  generic (SEED : natural := 1);
  type counter_t is protected
    impure function next_value return natural;
  end protected;
  function seeded(x : natural) return natural;
end package;
package body top_pkg is
  function seeded(x : natural) return natural is
  begin
    return x + SEED;
  end function;
  type counter_t is protected body
    variable v : natural := SEED;
    impure function next_value return natural is
    begin
      v := v + SEED * 2;
      return v;
    end function;
  end protected body;
end package body;
