package levels_pkg is
  type level_t is (DEBUG, INFO, WARNING, ERROR, FAILURE);
  type level_counts_t is array (level_t) of natural;
  function worst(c : level_counts_t) return level_t;
  constant NO_COUNTS : level_counts_t := (others => 0);
end package;

package body levels_pkg is
  function worst(c : level_counts_t) return level_t is
  begin
    for l in level_t'high downto level_t'low loop
      if c(l) > 0 then
        return l;
      end if;
    end loop;
    return DEBUG;
  end function;
end package body;

entity tb is
end entity;

-- the package is reached through an alias; only its inequality is made visible
architecture sim of tb is
  alias lp is work.levels_pkg;
  use work.levels_pkg."/=";
  alias lvl is lp.level_t;
begin
  process
    variable lv : lvl := lvl'low;
    variable c : lp.level_counts_t := lp.NO_COUNTS;
    variable steps : natural := 0;
  begin
    while lv /= lvl'high loop
      c(lv) := lvl'pos(lv) * 2;
      lv := lvl'succ(lv);
      steps := steps + 1;
    end loop;
    report "steps " & integer'image(steps) & " worst " & lvl'image(lp.worst(c)) & " last " & lvl'image(lv)
      & " warnings " & integer'image(c(lp.WARNING));
    c(lp.ERROR) := 0;
    c(lp.WARNING) := 0;
    report "worst now " & lp.level_t'image(lp.worst(c)) & ", of none " & lvl'image(lp.worst(lp.NO_COUNTS));
    wait;
  end process;
end architecture;
