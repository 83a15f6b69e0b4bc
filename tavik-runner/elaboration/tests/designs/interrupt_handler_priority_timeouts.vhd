-- An interrupt-driven test: a design raises interrupt lines from three timers, the bench's handler waits
-- for any line with a timeout, serves the highest priority first by matching relations on the pending vector,
-- acknowledges through a procedure with signal parameters, measures the latency with 'last_event and
-- reports a missed deadline; the run ends when the handler has been idle for a whole timeout.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity timers is
  generic (PERIODS : integer_vector := (30, 70, 110));
  port (clk : in std_logic; ack : in std_logic_vector(2 downto 0); irq : out std_logic_vector(2 downto 0) := "000";
        enable : in std_logic);
end entity;

architecture rtl of timers is
begin
  gen : for i in 0 to 2 generate
    process (clk)
      variable count : natural := 0;
    begin
      if rising_edge(clk) then
        if ack(i) = '1' then
          irq(i) <= '0';
        end if;
        if enable = '1' then
          count := count + 1;
          if count = PERIODS(i) / 10 then
            irq(i) <= '1';
            count := 0;
          end if;
        end if;
      end if;
    end process;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal irq, ack : std_logic_vector(2 downto 0) := "000";
  signal enable : std_logic := '1';
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.timers port map (clk, ack, irq, enable);

  handler : process
    type counts_t is array (0 to 2) of natural;
    variable served : counts_t := (others => 0);
    variable source : integer;
    variable latency : time;

    procedure acknowledge(signal a : out std_logic_vector(2 downto 0); n : natural) is
    begin
      wait until falling_edge(clk);
      a <= (others => '0');
      a(n) <= '1';
      wait until falling_edge(clk);
      a <= "000";
    end procedure;
  begin
    loop
      if irq = "000" then
        wait until irq /= "000" for 200 ns;
      end if;
      if irq = "000" then
        report "idle for 200 ns at " & time'image(now);
        exit;
      end if;
      if irq ?= "1--" then
        source := 2;
      elsif irq ?= "01-" then
        source := 1;
      elsif ?? (irq ?= "001") then
        source := 0;
      else
        source := -1;
      end if;
      latency := irq'last_event;
      served(source) := served(source) + 1;
      if source = 0 and latency > 0 ns then
        report "source 0 served late: " & time'image(latency) & " at " & time'image(now) severity warning;
      end if;
      acknowledge(ack, source);
      if now > 400 ns then
        enable <= '0';
      end if;
    end loop;
    report "served " & integer'image(served(0)) & "/" & integer'image(served(1)) & "/" & integer'image(served(2));
    running <= false;
    wait;
  end process;
end architecture;
