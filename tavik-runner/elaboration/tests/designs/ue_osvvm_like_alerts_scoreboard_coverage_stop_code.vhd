-- A small verification library in the style of OSVVM: an alert/log package that counts per level,
-- a generic scoreboard package over a generic type with its own to_string, and a coverage model
-- whose bins live in a protected type as access values of records holding access strings.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package alert_pkg is
  type alert_level is (NOTE_L, WARNING_L, ERROR_L, FAILURE_L);
  type alert_counts is array (alert_level) of natural;
  type alert_log_t is protected
    procedure alert(level : alert_level; msg : string);
    procedure log(msg : string);
    impure function count(level : alert_level) return natural;
    impure function counts return alert_counts;
    impure function errors return natural;
  end protected;
  shared variable alert_log : alert_log_t;
  procedure end_of_test(name : string);
end package;

package body alert_pkg is
  type alert_log_t is protected body
    variable n : alert_counts := (others => 0);
    procedure alert(level : alert_level; msg : string) is
    begin
      n(level) := n(level) + 1;
      report "ALERT " & alert_level'image(level) & ": " & msg severity note;
    end procedure;
    procedure log(msg : string) is
    begin
      report "LOG: " & msg severity note;
    end procedure;
    impure function count(level : alert_level) return natural is
    begin
      return n(level);
    end function;
    impure function counts return alert_counts is
    begin
      return n;
    end function;
    impure function errors return natural is
    begin
      return n(ERROR_L) + n(FAILURE_L);
    end function;
  end protected body;

  procedure end_of_test(name : string) is
    constant c : alert_counts := alert_log.counts;
    variable code : integer;
  begin
    for l in alert_level loop
      report name & " " & alert_level'image(l) & " count " & integer'image(c(l)) severity note;
    end loop;
    code := alert_log.errors;
    if code = 0 then
      report name & " PASSED" severity note;
    else
      report name & " FAILED with " & integer'image(code) & " errors" severity note;
    end if;
    std.env.stop(code);
  end procedure;
end package body;

library work;
use work.alert_pkg.all;

package scoreboard_generic_pkg is
  generic (
    type item_t;
    function to_string(x : item_t) return string
  );
  type scoreboard_t is protected
    procedure push(x : item_t);
    procedure check(x : item_t);
    impure function pending return natural;
    impure function checked return natural;
  end protected;
end package;

package body scoreboard_generic_pkg is
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    value : item_t;
    next_node : node_ptr;
  end record;

  type scoreboard_t is protected body
    variable head, tail : node_ptr;
    variable depth, done : natural := 0;
    procedure push(x : item_t) is
      variable n : node_ptr := new node_t'(value => x, next_node => null);
    begin
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      depth := depth + 1;
    end procedure;
    procedure check(x : item_t) is
      variable old : node_ptr;
    begin
      if head = null then
        alert_log.alert(ERROR_L, "received " & to_string(x) & " with nothing expected");
        return;
      end if;
      if head.value = x then
        alert_log.log("matched " & to_string(x));
      else
        alert_log.alert(ERROR_L, "expected " & to_string(head.value) & " got " & to_string(x));
      end if;
      old := head;
      head := head.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(old);
      depth := depth - 1;
      done := done + 1;
    end procedure;
    impure function pending return natural is
    begin
      return depth;
    end function;
    impure function checked return natural is
    begin
      return done;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.alert_pkg.all;

package coverage_pkg is
  type cov_model_t is protected
    procedure add_bin(name : string; lo, hi : integer; goal : positive);
    procedure sample(v : integer);
    impure function covered return boolean;
    impure function bin_count return natural;
    procedure write_report;
  end protected;
end package;

package body coverage_pkg is
  type string_ptr is access string;
  type bin_t is record
    name : string_ptr;
    lo, hi : integer;
    goal, hits : natural;
  end record;
  type bin_ptr is access bin_t;
  type bin_array is array (natural range <>) of bin_ptr;
  type bin_array_ptr is access bin_array;

  type cov_model_t is protected body
    variable bins : bin_array_ptr := new bin_array(0 to 1);
    variable used : natural := 0;
    variable misses : natural := 0;

    procedure add_bin(name : string; lo, hi : integer; goal : positive) is
      variable grown : bin_array_ptr;
    begin
      if used = bins'length then
        grown := new bin_array(0 to 2 * bins'length - 1);
        grown(0 to used - 1) := bins.all;
        deallocate(bins);
        bins := grown;
      end if;
      bins(used) := new bin_t'(name => new string'(name), lo => lo, hi => hi, goal => goal, hits => 0);
      used := used + 1;
    end procedure;

    procedure sample(v : integer) is
    begin
      for i in 0 to used - 1 loop
        if v >= bins(i).lo and v <= bins(i).hi then
          bins(i).hits := bins(i).hits + 1;
          return;
        end if;
      end loop;
      misses := misses + 1;
    end procedure;

    impure function covered return boolean is
    begin
      for i in 0 to used - 1 loop
        if bins(i).hits < bins(i).goal then
          return false;
        end if;
      end loop;
      return true;
    end function;

    impure function bin_count return natural is
    begin
      return used;
    end function;

    procedure write_report is
    begin
      for i in 0 to used - 1 loop
        alert_log.log("bin " & bins(i).name.all & " [" & integer'image(bins(i).lo) & ":" &
                      integer'image(bins(i).hi) & "] hits " & integer'image(bins(i).hits) & "/" &
                      integer'image(bins(i).goal));
      end loop;
      alert_log.log("outside all bins: " & integer'image(misses));
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alert_pkg.all;
use work.coverage_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  function to_string(x : unsigned) return string is
  begin
    return "0x" & to_hstring(x);
  end function;
  package byte_sb is new work.scoreboard_generic_pkg generic map (item_t => unsigned(7 downto 0), to_string => to_string);
  shared variable sb : byte_sb.scoreboard_t;
  shared variable cov : cov_model_t;

  signal clk : std_logic := '0';
  signal din, dout : unsigned(7 downto 0) := (others => '0');
  signal valid_in, valid_out : std_logic := '0';
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  -- the device: adds 3, but drops carry on one value to inject a fault
  dut : process (clk)
  begin
    if rising_edge(clk) then
      valid_out <= valid_in;
      if din = x"7e" then
        dout <= din + 2;
      else
        dout <= din + 3;
      end if;
    end if;
  end process;

  stimulus : process
    variable v : natural := 1;
  begin
    cov.add_bin("low", 0, 63, 2);
    cov.add_bin("mid", 64, 127, 2);
    cov.add_bin("high", 128, 191, 2);
    cov.add_bin("top", 192, 250, 1);
    wait until rising_edge(clk);
    while not cov.covered loop
      v := (v * 37 + 11) mod 256;
      din <= to_unsigned(v, 8);
      valid_in <= '1';
      sb.push(to_unsigned(v, 8) + 3);
      cov.sample(v);
      wait until rising_edge(clk);
    end loop;
    din <= x"7e";
    sb.push(to_unsigned(16#81#, 8));
    wait until rising_edge(clk);
    valid_in <= '0';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    if sb.pending /= 0 then
      alert_log.alert(WARNING_L, integer'image(sb.pending) & " items never arrived");
    end if;
    alert_log.log("checked " & integer'image(sb.checked) & " items in " & integer'image(cov.bin_count) & " bins");
    cov.write_report;
    done <= true;
    end_of_test("adder_tb");
    wait;
  end process;

  monitor : process (clk)
  begin
    if rising_edge(clk) and valid_out = '1' then
      sb.check(dout);
    end if;
  end process;
end architecture;
