library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tb_util is
  procedure clock_gen(signal clk : out std_logic; constant period : time; signal enable : in boolean);
  procedure watchdog(signal heartbeat : in std_logic; constant limit : time; constant name : string);
  function popcount(v : std_logic_vector) return natural;
end package;

package body tb_util is
  procedure clock_gen(signal clk : out std_logic; constant period : time; signal enable : in boolean) is
  begin
    clk <= '0';
    loop
      if not enable then
        wait until enable;
      end if;
      wait for period / 2;
      clk <= '1';
      wait for period / 2;
      clk <= '0';
    end loop;
  end procedure;

  procedure watchdog(signal heartbeat : in std_logic; constant limit : time; constant name : string) is
  begin
    loop
      wait on heartbeat for limit;
      if not heartbeat'event then
        report name & ": no heartbeat for " & time'image(limit) severity warning;
        wait on heartbeat;
      end if;
    end loop;
  end procedure;

  function popcount(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_util.all;

entity lfsr is
  generic (TAPS : std_logic_vector(7 downto 0) := x"B8"; SEED : std_logic_vector(7 downto 0) := x"01");
  port (clk : in std_logic; q : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of lfsr is
  signal r : std_logic_vector(7 downto 0) := SEED;
begin
  process (clk)
    variable fb : std_logic;
  begin
    if rising_edge(clk) then
      fb := xor (r and TAPS);
      r <= r(6 downto 0) & fb;
    end if;
  end process;
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_util.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic;
  signal enable : boolean := true;
  signal q : std_logic_vector(7 downto 0);
  signal seen : natural := 0;
begin
  clock_gen(clk, 10 ns, enable);
  watchdog(clk, 25 ns, "clk");
  dut : entity work.lfsr port map (clk, q);

  process
    type seen_t is array (0 to 255) of boolean;
    variable s : seen_t := (others => false);
    variable period : natural := 0;
    variable ones : natural := 0;
  begin
    for i in 1 to 300 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      ones := ones + popcount(q);
      if s(to_integer(unsigned(q))) and period = 0 then
        period := i;
      end if;
      s(to_integer(unsigned(q))) := true;
      if i = 100 then
        enable <= false;
        wait for 60 ns;
        enable <= true;
      end if;
    end loop;
    report "first repeat at " & integer'image(period) & " ones " & integer'image(ones) & " q " & to_hstring(q)
      & " at " & time'image(now);
    std.env.stop;
  end process;
end architecture;
