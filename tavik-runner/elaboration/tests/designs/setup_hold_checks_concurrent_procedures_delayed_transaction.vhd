library ieee;
use ieee.std_logic_1164.all;
package tb_util is
  procedure clock_gen(signal clk : out std_logic; constant period : time; signal enable : in boolean);
  procedure check_setup_hold(signal clk : in std_logic; signal d : in std_logic_vector; constant tsu, th : time;
                             constant name : string; signal violations : inout natural);
end package;
package body tb_util is
  procedure clock_gen(signal clk : out std_logic; constant period : time; signal enable : in boolean) is
  begin
    clk <= '0';
    while enable loop
      wait for period / 2;
      clk <= '1';
      wait for period / 2;
      clk <= '0';
    end loop;
    wait;
  end procedure;
  procedure check_setup_hold(signal clk : in std_logic; signal d : in std_logic_vector; constant tsu, th : time;
                             constant name : string; signal violations : inout natural) is
  begin
    loop
      wait until rising_edge(clk);
      if d'last_event < tsu then
        report name & " setup violation, last change " & time'image(d'last_event) & " before edge" severity warning;
        violations <= violations + 1;
      end if;
      wait on d, clk for th;
      if d'event then
        report name & " hold violation at " & time'image(now) severity warning;
        violations <= violations + 1;
      end if;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity dff_chk is
  generic (TSU : time := 2 ns; TH : time := 1 ns);
  port (clk : in std_logic; d : in std_logic_vector(3 downto 0); q : out std_logic_vector(3 downto 0));
begin
  -- passive checks in the entity
  assert not (rising_edge(clk) and not d'stable(TSU)) report "entity-level setup check failed" severity warning;
end entity;
architecture rtl of dff_chk is
begin
  q <= d when rising_edge(clk);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_util.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic;
  signal en : boolean := true;
  signal d, q : std_logic_vector(3 downto 0) := "0000";
  signal viol : natural := 0;
  signal d_del : std_logic_vector(3 downto 0);
  signal trans_cnt : natural := 0;
begin
  clock_gen(clk, 10 ns, en);
  check_setup_hold(clk, d, 2 ns, 1 ns, "d", viol);
  u : entity work.dff_chk port map (clk, d, q);
  d_del <= d'delayed(3 ns);
  process (d'transaction)
  begin
    trans_cnt <= trans_cnt + 1;
  end process;
  postponed assert q = d or now < 10 ns or clk = '0' report "q lags d at " & time'image(now) severity note;

  process
    variable ok : natural := 0;
  begin
    -- wait for rising edge, then change data with different offsets
    for i in 0 to 19 loop
      wait until rising_edge(clk);
      case i mod 4 is
        when 0 => wait for 4 ns;      -- clean
        when 1 => wait for 9 ns;      -- 1 ns before the next edge: setup violation
        when 2 => wait for 500 ps;    -- hold violation
        when others => wait for 5 ns;
      end case;
      d <= std_logic_vector(to_unsigned(i, 4));
      if i mod 5 = 0 then d <= std_logic_vector(to_unsigned(i, 4)); end if;  -- same value again: a transaction only
    end loop;
    wait for 20 ns;
    report "violations " & integer'image(viol) & " transactions " & integer'image(trans_cnt) & " delayed " & to_string(d_del) & " q " & to_string(q);
    en <= false;
    wait;
  end process;
end architecture;
