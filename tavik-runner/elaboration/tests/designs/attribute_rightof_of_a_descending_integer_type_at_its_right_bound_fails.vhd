-- A round-robin scan over a descending integer type steps with 'RIGHTOF, which moves towards the low bound,
-- while 'SUCC and 'PRED ignore the direction; 'RIGHTOF of the right bound (the low value 0) is an error.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type slot_t is range 7 downto 0;
  signal req : std_logic_vector(7 downto 0) := "01001010";

  -- the next requesting slot at or to the right of the start, wrapping at the left bound
  function next_grant(r : std_logic_vector(7 downto 0); start : slot_t) return slot_t is
    variable s : slot_t := start;
  begin
    for i in 0 to 7 loop
      if r(integer(s)) = '1' then
        return s;
      end if;
      if s = slot_t'right then
        s := slot_t'left;
      else
        s := slot_t'rightof(s);
      end if;
    end loop;
    return start;
  end function next_grant;
begin
  process
    variable g : slot_t := slot_t'left;
  begin
    assert slot_t'low = 0 and slot_t'right = 0 and slot_t'left = 7;
    assert slot_t'succ(3) = 4 and slot_t'pred(3) = 2;
    assert slot_t'leftof(3) = 4 and slot_t'rightof(3) = 2;
    for round in 1 to 6 loop
      g := next_grant(req, g);
      report "round " & integer'image(round) & " grants slot " & slot_t'image(g);
      if g = slot_t'right then
        g := slot_t'left;
      else
        g := slot_t'rightof(g);
      end if;
    end loop;
    wait for 1 ns;
    -- a scan that forgets to wrap steps off the right bound
    g := 1;
    g := slot_t'rightof(g);
    report "at the right bound " & slot_t'image(g);
    g := slot_t'rightof(g);
    report "not reached " & slot_t'image(g);
    wait;
  end process;
end architecture sim;
