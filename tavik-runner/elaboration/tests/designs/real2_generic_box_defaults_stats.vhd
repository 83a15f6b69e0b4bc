-- A generic statistics package (running minimum, maximum, sorted insertion and printing) whose
-- subprogram generics default to the visible ones with `is <>`, instantiated for integers, unsigned
-- vectors, reals, an enumeration and a latency record with its own "<" and to_string; the bench
-- feeds it samples measured from a request/acknowledge handshake.
package stats_generic is
  generic (
    type sample_t;
    function "<"(a, b : sample_t) return boolean is <>;
    function to_string(s : sample_t) return string is <>;
    CAPACITY : positive := 8
  );
  type samples_t is array (0 to CAPACITY - 1) of sample_t;
  type stats_t is protected
    procedure add(s : sample_t);
    impure function count return natural;
    impure function minimum return sample_t;
    impure function maximum return sample_t;
    impure function sorted return string;
    impure function contains(s : sample_t) return boolean;
  end protected stats_t;
end package stats_generic;

package body stats_generic is
  type stats_t is protected body
    variable store : samples_t;
    variable used : natural := 0;

    procedure add(s : sample_t) is
      variable i : natural;
    begin
      assert used < CAPACITY report "statistics full" severity failure;
      i := used;
      while i > 0 and s < store(i - 1) loop
        store(i) := store(i - 1);
        i := i - 1;
      end loop;
      store(i) := s;
      used := used + 1;
    end procedure;

    impure function count return natural is
    begin
      return used;
    end function;

    impure function minimum return sample_t is
    begin
      return store(0);
    end function;

    impure function maximum return sample_t is
    begin
      return store(used - 1);
    end function;

    impure function sorted return string is
      impure function from(k : natural) return string is
      begin
        if k >= used then
          return "";
        elsif k = used - 1 then
          return to_string(store(k));
        else
          return to_string(store(k)) & " " & from(k + 1);
        end if;
      end function;
    begin
      return from(0);
    end function;

    -- the predefined equality of the actual type, whatever "=" is visible where it is instantiated
    impure function contains(s : sample_t) return boolean is
    begin
      for i in 0 to used - 1 loop
        if store(i) = s then
          return true;
        end if;
      end loop;
      return false;
    end function;
  end protected body stats_t;
end package body stats_generic;

package latency_pkg is
  type latency_t is record
    cycles : natural;
    port_id : character;
  end record;
  function "<"(a, b : latency_t) return boolean;
  function to_string(l : latency_t) return string;
end package latency_pkg;

package body latency_pkg is
  function "<"(a, b : latency_t) return boolean is
  begin
    return a.cycles < b.cycles or (a.cycles = b.cycles and a.port_id < b.port_id);
  end function;

  function to_string(l : latency_t) return string is
  begin
    return l.port_id & ":" & integer'image(l.cycles);
  end function;
end package body latency_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.latency_pkg.all;

entity tb is
end entity tb;

architecture bench of tb is
  type level_t is (LOW, MEDIUM, HIGH, CRITICAL);
  package int_stats is new work.stats_generic generic map (sample_t => integer);
  package uns_stats is new work.stats_generic generic map (sample_t => unsigned(3 downto 0), CAPACITY => 4);
  package real_stats is new work.stats_generic generic map (sample_t => real);
  package level_stats is new work.stats_generic generic map (sample_t => level_t);
  package lat_stats is new work.stats_generic generic map (sample_t => latency_t, CAPACITY => 6);
  shared variable ints : int_stats.stats_t;
  shared variable vecs : uns_stats.stats_t;
  shared variable reals : real_stats.stats_t;
  shared variable levels : level_stats.stats_t;
  shared variable lats : lat_stats.stats_t;
  signal clk : std_logic := '0';
  signal req, ack : std_logic := '0';
  signal port_sel : character := 'a';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  -- a responder whose latency depends on the port and on a counter
  responder : process
    variable n : natural := 0;
  begin
    wait until rising_edge(clk) and req = '1';
    n := n + 1;
    for i in 1 to (n * 7) mod 5 + character'pos(port_sel) - character'pos('a') + 1 loop
      wait until rising_edge(clk);
    end loop;
    ack <= '1';
    wait until rising_edge(clk) and req = '0';
    ack <= '0';
  end process responder;

  stimulus : process
    variable start : time;
    variable cycles : natural;
    constant PORTS : string := "cabcab";
  begin
    ints.add(12);
    ints.add(-4);
    ints.add(7);
    ints.add(7);
    report "ints " & ints.sorted & " min " & integer'image(ints.minimum) & " max " & integer'image(ints.maximum);
    vecs.add(unsigned'("0110"));
    vecs.add(unsigned'("0010"));
    vecs.add(unsigned'("0011"));
    report "vectors " & vecs.sorted & ", contains 1010: " & boolean'image(vecs.contains(unsigned'("1010")))
      & ", contains 0010: " & boolean'image(vecs.contains(unsigned'("0010")));
    reals.add(2.5);
    reals.add(-0.125);
    reals.add(1.0e3);
    report "reals " & reals.sorted;
    levels.add(HIGH);
    levels.add(LOW);
    levels.add(CRITICAL);
    levels.add(LOW);
    report "levels " & levels.sorted & " worst " & level_t'image(levels.maximum);

    for i in PORTS'range loop
      wait until falling_edge(clk);
      port_sel <= PORTS(i);
      req <= '1';
      start := now;
      wait until rising_edge(clk) and ack = '1';
      cycles := (now - start) / 10 ns;
      lats.add((cycles, PORTS(i)));
      req <= '0';
      wait until ack = '0';
    end loop;
    report "latencies " & lats.sorted & ", fastest " & to_string(lats.minimum) & ", slowest "
      & to_string(lats.maximum) & ", count " & integer'image(lats.count);
    running <= false;
    wait;
  end process stimulus;
end architecture bench;
