library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.coverage_pkg.all;
use vlib.strutil_pkg.all;

entity stim_gen is
  generic (LO, HI, NBINS : integer; GOAL : positive);
  port (clk : in std_logic; data : out std_logic_vector(7 downto 0); done : out boolean);
end entity;

architecture a of stim_gen is
  shared variable cov : cov_pt;
begin
  process
    variable val, n : integer := 0;
    variable id : id_t;
  begin
    id := alog.new_id("gen_" & integer'image(LO), ROOT_ID);
    cov.set_name(stim_gen'path_name);
    cov.init_seed(stim_gen'instance_name);
    cov.add_bins(LO, HI, NBINS, GOAL);
    cov.add_bin(HI + 1, HI + 1, 2);
    done <= false;
    while not cov.is_covered loop
      wait until rising_edge(clk);
      if n mod 3 = 0 then
        val := cov.rand_int(LO, HI + 2);
      else
        val := cov.rand_uncovered;
      end if;
      cov.sample(val);
      data <= std_logic_vector(to_unsigned(val, 8));
      n := n + 1;
      if n > 500 then
        alert(id, "coverage not closed after 500 samples");
        exit;
      end if;
    end loop;
    log(id, "closed after " & integer'image(n) & " samples, at " & to_string(now, ns)
        & ", last " & to_hstring(data) & " " & to_string(cov.percent, 2) & "%");
    cov.write_report;
    done <= true;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
library vlib;
use vlib.alertlog_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal d1, d2 : std_logic_vector(7 downto 0);
  signal done1, done2 : boolean;
begin
  clk <= not clk after 5 ns;
  g1 : entity work.stim_gen generic map (0, 15, 4, 3) port map (clk, d1, done1);
  g2 : entity work.stim_gen generic map (100, 139, 8, 2) port map (clk, d2, done2);
  process
  begin
    wait until done1 and done2;
    end_of_test("coverage", use_finish => true);
  end process;
end architecture;
