-- Resolved scalar subtypes whose element subtype has generic bounds: integer, floating-point and
-- enumeration sources, a vector of resolved elements, and a resolved value outside the signal's subtype.
entity sub is generic (G : positive := 5); end;
architecture a of sub is
  type level_t is (off, low, mid, high, max);
  subtype small is integer range 0 to G;
  subtype ratio is real range 0.0 to real(G);
  subtype level_sub is level_t range off to level_t'val(G - 1);
  type small_arr is array (natural range <>) of small;
  type ratio_arr is array (natural range <>) of ratio;
  type level_arr is array (natural range <>) of level_sub;
  function cap_sum(v : small_arr) return small is
    variable t : integer := 0;
  begin
    for i in v'range loop t := t + v(i); end loop;
    if t > G then return G; end if;
    return t;
  end;
  function raw_sum(v : small_arr) return integer is
    variable t : integer := 0;
  begin
    for i in v'range loop t := t + v(i); end loop;
    return t;
  end;
  function mean(v : ratio_arr) return ratio is
    variable t : real := 0.0;
  begin
    for i in v'range loop t := t + v(i); end loop;
    return t / real(v'length);
  end;
  function highest(v : level_arr) return level_sub is
    variable t : level_sub := off;
  begin
    for i in v'range loop if v(i) > t then t := v(i); end if; end loop;
    return t;
  end;
  subtype rsmall is cap_sum small;
  subtype rraw is raw_sum small;
  subtype rratio is mean ratio;
  subtype rlevel is highest level_sub;
  type rsmall_vec is array (natural range <>) of rsmall;
  signal s : rsmall := 0;
  signal r : rratio := 0.0;
  signal l : rlevel := off;
  signal sv : rsmall_vec(0 to 1) := (0, 0);
  signal over : rraw := 0;
begin
  s <= 1, 2 after 2 ns;
  s <= 3 after 1 ns;
  r <= 1.0;
  r <= 3.0 after 1 ns;
  l <= low;
  l <= high after 1 ns;
  sv <= (1, 2);
  sv(1) <= 2;
  over <= 1, 3 after 3 ns;
  over <= 2;
  process begin
    wait for 0 ns;
    report "s=" & integer'image(s) & " r=" & real'image(r) & " l=" & level_t'image(l)
      & " sv=" & integer'image(sv(0)) & "," & integer'image(sv(1)) & " over=" & integer'image(over);
    wait for 1 ns;
    report "s=" & integer'image(s) & " r=" & real'image(r) & " l=" & level_t'image(l);
    wait for 1 ns;
    report "s=" & integer'image(s);
    wait;
  end process;
end;
entity tb is end;
architecture a of tb is begin
  u : entity work.sub generic map (G => 4);
end;
