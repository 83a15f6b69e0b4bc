library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.strutil_pkg.all;

package perf_items is
  function slv_str(v : std_logic_vector) return string;
  function slv_eq(a, b : std_logic_vector) return boolean;
end package;
package body perf_items is
  function slv_str(v : std_logic_vector) return string is
  begin
    return "0x" & hex(v);
  end function;
  function slv_eq(a, b : std_logic_vector) return boolean is
  begin
    return a = b;
  end function;
end package body;

library ieee, vlib;
use ieee.std_logic_1164.all;
use work.perf_items.all;
package word_sb is new vlib.scoreboard_gpkg
  generic map (item_t => std_logic_vector(15 downto 0), to_str => slv_str, eq => slv_eq);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.strutil_pkg.all;
use vlib.coverage_pkg.all;
use vlib.queue_pkg.all;

entity tb is
  generic (N : positive := 300);
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal din, dout : std_logic_vector(15 downto 0) := (others => '0');
  signal vin, vout : std_logic := '0';
  signal done : boolean := false;
  shared variable sb : work.word_sb.scoreboard_pt;
  shared variable cov : cov_pt;
  constant tb_id : id_t := alog.new_id("tb");
begin
  clk <= not clk after 5 ns when not done;

  -- the design: a two-stage register that flips bit 0 of one word in 1000
  process (clk)
    variable s1 : std_logic_vector(16 downto 0);
  begin
    if rising_edge(clk) then
      vout <= s1(16);
      dout <= s1(15 downto 0);
      s1 := vin & din;
    end if;
  end process;

  driver : process
    variable v : integer;
    variable tag : line;
    variable q : queue_t := new_queue;
  begin
    alog.set_log_enable(DEBUG, false);
    sb.set_id(tb_id, "sb");
    cov.set_name("words");
    cov.init_seed(driver'path_name);
    cov.add_bins(0, 65535, 64);
    for i in 1 to N loop
      wait until falling_edge(clk);
      v := cov.rand_uncovered;
      cov.sample(v);
      push(q, v);
      din <= std_logic_vector(to_unsigned(v, 16));
      vin <= '1';
      append(tag, "#");
      append(tag, integer'image(i));
      sb.push(std_logic_vector(to_unsigned(pop(q), 16)), tag.all);
      deallocate(tag);
    end loop;
    wait until falling_edge(clk);
    vin <= '0';
    wait for 30 ns;
    log(tb_id, "checked " & integer'image(sb.checked) & " errors " & integer'image(sb.errors)
        & " pending " & integer'image(sb.pending) & " coverage " & to_string(cov.percent, 1) & "%");
    done <= true;
    alog.summary("perf_sb");
    std.env.stop(alog.total_errors);
    wait;
  end process;

  monitor : process (clk)
  begin
    if rising_edge(clk) and vout = '1' then
      sb.check(dout);
    end if;
  end process;
end architecture;
