-- A process declares an instance of a generic package over its entity's generic type and subprogram.
package hist_g is
  generic (type t; function idx(x : t) return natural; bins : positive);
  type counts is array (0 to bins - 1) of natural;
  procedure add(variable c : inout counts; x : t);
  function show(c : counts) return string;
end package;
package body hist_g is
  procedure add(variable c : inout counts; x : t) is
    variable k : natural := idx(x);
  begin
    if k >= bins then k := bins - 1; end if;
    c(k) := c(k) + 1;
  end procedure;
  function show(c : counts) return string is
    variable r : string(1 to 4 * bins) := (others => ' ');
  begin
    for i in c'range loop
      r(4 * i + 1 to 4 * i + 3) := integer'image(100 + c(i));
    end loop;
    return r;
  end function;
end package body;
entity hist is
  generic (type elem; function idx(x : elem) return natural; nb : positive);
  port (x : in elem; stop : in boolean);
end entity;
architecture a of hist is
begin
  process
    package h is new work.hist_g generic map (t => elem, idx => idx, bins => nb);
    variable c : h.counts := (others => 0);
  begin
    wait on x, stop;
    if stop then
      report "hist " & h.show(c);
      wait;
    end if;
    h.add(c, x);
  end process;
end architecture;
entity tb is end entity;
architecture a of tb is
  type level is (lo, mid, hi, peak);
  function lidx(l : level) return natural is begin return level'pos(l); end function;
  function iidx(i : integer) return natural is begin return abs i / 10; end function;
  signal l : level := lo;
  signal i : integer := 0;
  signal stop : boolean := false;
begin
  hl : entity work.hist generic map (elem => level, idx => lidx, nb => 3) port map (l, stop);
  hi_u : entity work.hist generic map (elem => integer, idx => iidx, nb => 4) port map (i, stop);
  process
    type lv_arr is array (natural range <>) of level;
    constant ls : lv_arr := (mid, hi, peak, lo, mid, peak, hi);
  begin
    for k in ls'range loop
      l <= ls(k); i <= k * 7 - 20;
      wait for 1 ns;
    end loop;
    stop <= true;
    wait;
  end process;
end architecture;
