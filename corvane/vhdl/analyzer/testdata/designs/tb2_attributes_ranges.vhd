-- Index constraints written with range attributes of subtypes, ports, signals and
-- parameters ('range, 'reverse_range, 'high/'low bounds, a discrete subtype as the range), a
-- generic function calling itself recursively and an instance of it sizing a variable;
-- 'value/'image/'pos/'val of predefined and user subtypes, severity expressions from a
-- function, aliases of std.env.stop and std.env.finish.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package ar2_ranges_pkg is
  constant WIDTH : natural := 12;
  subtype word_t is std_logic_vector(WIDTH - 1 downto 0);
  subtype idx_t is natural range 0 to 7;
  type word_arr is array (idx_t) of word_t;
  type rev_arr is array (word_t'reverse_range) of boolean;
  type by_range is array (word_t'range) of natural;
  type nat_arr is array (natural range 0 to 3) of integer;
  function rev (v : std_logic_vector) return std_logic_vector;
  function fact generic (type t) parameter (n : natural) return natural;
end;
package body ar2_ranges_pkg is
  function rev (v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
    variable tmp : integer_vector(v'range);
    variable idx : std_logic_vector(v'length - 1 downto 0);
  begin
    for i in v'range loop r(i) := v(i); tmp(i) := i; end loop;
    idx := r;
    return idx;
  end;
  function fact generic (type t) parameter (n : natural) return natural is
  begin
    if n <= 1 then return 1; end if;
    return n * fact(n - 1);
  end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all; use work.ar2_ranges_pkg.all;
entity tb2_range_constraints is
  generic (G_W : positive := 8);
  port (d : in std_logic_vector(G_W - 1 downto 0); q : out std_logic_vector(G_W - 1 downto 0));
end;
architecture a of tb2_range_constraints is
  signal s : std_logic_vector(d'range);
  signal t : unsigned(d'reverse_range);
  signal w : word_arr;
  signal rv : rev_arr;
  signal br : by_range;
  signal n4 : nat_arr;
  signal sub : std_logic_vector(idx_t);
  signal h : std_logic_vector(d'high downto d'low);
  type local_arr is array (s'range) of std_logic;
  signal la : local_arr;
  function fact_int is new fact generic map (t => integer);
begin
  s <= d;
  t <= unsigned(d);
  q <= rev(s);
  h <= s;
  process (all)
    variable v : std_logic_vector(s'range);
    variable k : integer_vector(0 to fact_int(3));
  begin
    v := s;
    for i in rv'range loop rv(i) <= v(i mod v'length) = '1'; end loop;
    br(br'left) <= k'length;
    n4(n4'right) <= sub'length;
    la(la'high) <= w(idx_t'high)(0);
  end process;
end;

library ieee; use ieee.std_logic_1164.all;
entity tb2_value_attributes is end;
architecture tb of tb2_value_attributes is
  type level_t is (L_INFO, L_WARN, L_ERR, L_FAIL);
  function sev_of (l : level_t) return severity_level is
  begin
    case l is
      when L_INFO => return note;
      when L_WARN => return warning;
      when L_ERR => return error;
      when L_FAIL => return failure;
    end case;
  end;
  alias halt is std.env.stop [integer];
  alias fin is std.env.finish [];
  subtype small is integer range 0 to 9;
begin
  process
    variable s : severity_level := sev_of(L_WARN);
    variable p : positive := positive'value("12");
    variable t : time := time'value("10 ns");
    variable r : real := real'value("1.5");
    variable b : boolean := boolean'value("true");
    variable k : small := small'base'value("3");
  begin
    assert p > 20 report "p=" & integer'image(p) & " t=" & time'image(t) & " r=" & real'image(r) severity sev_of(L_INFO);
    case s is
      when note | warning => null;
      when others => report "bad" severity s;
    end case;
    report character'image('x') & std_logic'image('Z') & small'base'image(k) & integer'image(time'pos(1 ns)) &
           time'image(time'val(1000)) & boolean'image(b) & severity_level'image(failure) severity s;
    if now > 1 ms then halt(1); end if;
    if now > 2 ms then fin; end if;
    std.env.finish;
    wait;
  end process;
end;
