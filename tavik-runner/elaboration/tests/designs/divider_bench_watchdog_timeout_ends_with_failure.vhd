library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package tb_pkg is
  procedure wait_for_done(signal done : in std_logic; timeout : time; what : string);
  procedure end_test(errors : natural);
end package;
package body tb_pkg is
  procedure wait_for_done(signal done : in std_logic; timeout : time; what : string) is
  begin
    if done /= '1' then
      wait until done = '1' for timeout;
    end if;
    assert done = '1' report "timeout waiting for " & what & " after " & time'image(timeout) severity failure;
    report what & " done at " & time'image(now);
  end procedure;
  procedure end_test(errors : natural) is
  begin
    if errors = 0 then
      report "TEST PASSED";
      std.env.finish(0);
    else
      report "TEST FAILED with " & integer'image(errors) & " errors" severity error;
      std.env.finish(2);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
-- divider: restoring division, one quotient bit per cycle; divide by zero never finishes
entity divider is
  generic (W : positive := 8);
  port (clk, start : in std_logic; n, d : in unsigned(W - 1 downto 0); q, r : out unsigned(W - 1 downto 0); done : out std_logic);
end entity;
architecture rtl of divider is
  signal busy : boolean := false;
  signal cnt : natural range 0 to W := 0;
  signal rem_r : unsigned(W downto 0);
  signal quo : unsigned(W - 1 downto 0);
  signal dv : unsigned(W - 1 downto 0);
begin
  q <= quo;
  r <= rem_r(W - 1 downto 0);
  process (clk)
    variable t : unsigned(W downto 0);
  begin
    if rising_edge(clk) then
      if start = '1' then
        busy <= true; cnt <= W; rem_r <= (others => '0'); quo <= n; dv <= d; done <= '0';
      elsif busy and dv /= 0 then
        t := rem_r(W - 1 downto 0) & quo(W - 1);
        quo <= quo(W - 2 downto 0) & '0';
        if t >= ('0' & dv) then
          rem_r <= t - ('0' & dv);
          quo(0) <= '1';
        else
          rem_r <= t;
        end if;
        if cnt = 1 then busy <= false; done <= '1'; end if;
        cnt <= cnt - 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk, start, done : std_logic := '0';
  signal n, d, q, r : unsigned(7 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns;
  u : entity work.divider port map (clk, start, n, d, q, r, done);
  process
    variable errors : natural := 0;
  begin
    for i in 1 to 30 loop
      n <= to_unsigned((i * 37) mod 256, 8);
      d <= to_unsigned(i mod 9 + 1, 8);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk);
      wait_for_done(done, 200 ns, "division " & integer'image(i));
      if to_integer(q) /= ((i * 37) mod 256) / (i mod 9 + 1) or to_integer(r) /= ((i * 37) mod 256) mod (i mod 9 + 1) then
        errors := errors + 1;
      end if;
    end loop;
    -- divide by zero hangs: the watchdog ends the test
    n <= x"10"; d <= x"00"; start <= '1';
    wait until rising_edge(clk);
    start <= '0';
    wait until rising_edge(clk);
    wait_for_done(done, 300 ns, "division by zero");
    end_test(errors);
    wait;
  end process;
end architecture;
