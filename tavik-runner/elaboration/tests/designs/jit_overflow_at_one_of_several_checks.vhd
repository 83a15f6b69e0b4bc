-- Several checked additions and products in one function; the one that overflows is reported at its own
-- line, after the others ran many times in a loop without overflowing.
entity tb is end;
architecture a of tb is
  type wide is range -9223372036854775807 - 1 to 9223372036854775807;
  function grow(x, y : wide; rounds : natural) return wide is
    variable s : wide := x + y;
    variable p : wide := s * 3;
  begin
    for k in 1 to rounds loop
      s := s + y;
      p := p * 2;
      s := s - x;
    end loop;
    if s > p then
      return s * s;
    end if;
    return p + s;
  end function;
begin
  process
  begin
    for k in 1 to 20 loop
      report "round " & integer'image(k) & ": " & wide'image(grow(wide(k), 1, k));
    end loop;
    report "grow 1, 1, 62: " & wide'image(grow(1, 1, 62));
    report "not reached";
    wait;
  end process;
end;
