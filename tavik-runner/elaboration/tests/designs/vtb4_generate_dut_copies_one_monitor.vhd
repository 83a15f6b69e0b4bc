-- Four copies of a DUT made by a for generate, each with its own generic (the divisor of a clock
-- divider with a pulse output), their outputs gathered into one array signal that a single monitor
-- process checks: each lane's pulse period, measured with now and 'last_event, against its divisor.
library ieee;
use ieee.std_logic_1164.all;

entity divider is
  generic (div : positive);
  port (clk, rst : in std_logic; pulse : out std_logic; count : out natural);
end entity;

architecture rtl of divider is
  signal n : natural range 0 to div - 1 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        n <= 0;
        pulse <= '0';
      elsif n = div - 1 then
        n <= 0;
        pulse <= '1';
      else
        n <= n + 1;
        pulse <= '0';
      end if;
    end if;
  end process;
  count <= n;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  constant lanes : positive := 4;
  type divs_t is array (0 to lanes - 1) of positive;
  constant divs : divs_t := (2, 3, 5, 8);
  type counts_t is array (0 to lanes - 1) of natural;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal pulses : std_logic_vector(0 to lanes - 1);
  signal counts : counts_t;
  signal stop_clk : boolean := false;
  constant period : time := 10 ns;
begin
  clk <= not clk after period / 2 when not stop_clk;
  rst <= '0' after 3 * period;

  lanes_g : for i in 0 to lanes - 1 generate
    dut : entity work.divider
      generic map (div => divs(i))
      port map (clk => clk, rst => rst, pulse => pulses(i), count => counts(i));
  end generate;

  monitor : process
    type times_t is array (0 to lanes - 1) of time;
    variable last_rise : times_t := (others => 0 ns);
    variable seen : counts_t := (others => 0);
    variable errors : natural := 0;
    variable before : std_logic_vector(pulses'range) := (others => '0');
  begin
    wait until rst = '0';
    while now < 300 ns loop
      wait on pulses;
      for i in pulses'range loop
        if before(i) = '0' and pulses(i) = '1' then
          if seen(i) > 0 and now - last_rise(i) /= divs(i) * period then
            errors := errors + 1;
            report "lane " & integer'image(i) & " period " & time'image(now - last_rise(i)) severity error;
          end if;
          last_rise(i) := now;
          seen(i) := seen(i) + 1;
        end if;
      end loop;
      before := pulses;
    end loop;
    for i in 0 to lanes - 1 loop
      report "lane " & integer'image(i) & " div " & integer'image(divs(i)) & ": " & integer'image(seen(i)) &
        " pulses, last at " & time'image(last_rise(i)) & ", count now " & integer'image(counts(i)) &
        ", pulses stable for " & time'image(pulses'last_event);
    end loop;
    report "errors " & integer'image(errors) & " all low " & boolean'image(pulses = "0000");
    stop_clk <= true;
    wait;
  end process;
end architecture;
