package defs is
  type volt is range -1e9 to 1e9
    units
      uv;
      mv = 1000 uv;
      v = 1000 mv;
    end units;
  type mode is (off, slow, fast);
  function "+" (a : mode; b : integer) return mode;
end package defs;

package body defs is
  function "+" (a : mode; b : integer) return mode is
  begin
    return mode'val((mode'pos(a) + b) mod 3);
  end function "+";
end package body defs;

entity tb is
end entity tb;

architecture sim of tb is
  alias voltage is work.defs.volt;
  alias speed is work.defs.mode;
  alias plus is work.defs."+" [work.defs.mode, integer return work.defs.mode];
  alias add is "+" [integer, integer return integer];
  alias cat is "&" [string, string return string];
  alias both is "and" [bit, bit return bit];
begin
  process
    variable x : voltage := 3 v + 250 mv;
    variable m : speed := slow;
  begin
    m := plus(m, 1);
    report "x " & voltage'image(x) & " in mv " & integer'image(x / 1 mv) & " m " & speed'image(m) & " "
      & speed'image(fast) & " next " & speed'image(plus(m, 2)) & " " & boolean'image(m = fast);
    report cat("sum ", integer'image(add(40, 2))) & " and " & bit'image(both('1', '0')) & " "
      & speed'image(speed'leftof(fast)) & " " & voltage'image(voltage'(-2 mv));
    wait;
  end process;
end architecture sim;
