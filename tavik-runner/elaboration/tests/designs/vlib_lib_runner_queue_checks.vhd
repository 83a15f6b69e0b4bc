library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity accum is
  port (clk, rst : in std_logic; en : in std_logic; d : in unsigned(7 downto 0);
        sum : out unsigned(11 downto 0); busy : out std_logic);
end entity;

architecture rtl of accum is
  signal acc : unsigned(11 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        acc <= (others => '0');
      elsif en = '1' then
        acc <= acc + d;
      end if;
    end if;
  end process;
  sum <= acc;
  busy <= en after 2 ns;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;
library vlib;
use vlib.alertlog_pkg.all;
use vlib.strutil_pkg.all;
use vlib.queue_pkg.all;
use vlib.checks_pkg.all;

entity tb is
  generic (runner_cfg : string := "reset,accumulate,queue_types,timing,missing");
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst, en : std_logic := '0';
  signal d : unsigned(7 downto 0) := (others => '0');
  signal sum : unsigned(11 downto 0);
  signal busy : std_logic;
  signal sum_slv : std_logic_vector(11 downto 0);
  shared variable runner : runner_t;
  constant main_id : id_t := alog.new_id("main");
begin
  clk <= not clk after 5 ns;
  dut : entity work.accum port map (clk, rst, en, d, sum, busy);
  sum_slv <= std_logic_vector(sum);

  main : process
    variable q : queue_t;
    variable expect : natural;
    variable case_id : id_t;
    variable r : real;
  begin
    runner.setup(runner_cfg);
    q := new_queue;
    while runner.next_case loop
      case_id := alog.new_id(runner.current, main_id);
      log(case_id, "---- " & runner.current & " ----");
      rst <= '1';
      wait until rising_edge(clk);
      rst <= '0';
      wait until rising_edge(clk);
      if runner.run("reset") then
        check_equal(sum, 0, "sum after reset", case_id);
        check_equal(busy, '0', "busy after reset", case_id);
        check_equal(std_logic_vector(sum), x"000", id => case_id);
      elsif runner.run("accumulate") then
        expect := 0;
        for i in 1 to 20 loop
          push(q, i * 7 mod 256);
        end loop;
        check_equal(queue_length(q) > 0, true, "queue filled", case_id);
        while not is_empty(q) loop
          d <= to_unsigned(pop(q), 8);
          expect := (expect + to_integer(d'driving_value)) mod 4096;
          en <= '1';
          wait until rising_edge(clk);
        end loop;
        en <= '0';
        wait until rising_edge(clk);
        check_equal(sum, expect, "sum of 20", case_id);
        check_equal(sum, to_unsigned(expect + 1, 12), "deliberately off by one", case_id);
      elsif runner.run("queue_types") then
        push(q, string'("hello, world"));
        push(q, std_logic_vector'("01XZ-1"));
        push(q, 3.25);
        push(q, true);
        push(q, 42 ns);
        push(q, -17);
        push(q, string'(""));
        check_equal(pop(q), string'("hello, world"), id => case_id);
        check_equal(std_logic_vector'(pop(q)), std_logic_vector'("01XZ-1"), id => case_id);
        r := pop(q);
        check_equal(r, 3.25, 0.0001, "real", case_id);
        check_equal(pop(q), true, id => case_id);
        check_equal(time'(pop(q)), 42 ns, id => case_id);
        check_equal(integer'(pop(q)), -17, id => case_id);
        check_equal(string'(pop(q)), "", id => case_id);
        check_equal(is_empty(q), true, "drained", case_id);
        log(case_id, "live string handles " & integer'image(live_ptrs));
      elsif runner.run("timing") then
        en <= '1';
        d <= x"01";
        await_stable(busy, 20 ns, 100 ns, "busy", case_id);
        await_value(sum_slv, x"003", 0 ns, 100 ns, "sum 3", case_id);
        en <= '0';
        await_stable(busy, 30 ns, 20 ns, "busy low", case_id);
        await_value(sum_slv, x"0FF", 0 ns, 30 ns, "sum never 255", case_id);
      else
        alert(case_id, "no such test case: " & runner.current, WARNING);
      end if;
    end loop;
    free(q);
    runner.cleanup;
    log(main_id, "live string handles at the end " & integer'image(live_ptrs));
    end_of_test("runner_queue", use_finish => true);
  end process;
end architecture;
