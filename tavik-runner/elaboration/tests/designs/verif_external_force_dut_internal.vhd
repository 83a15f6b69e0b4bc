library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity timer is
  port (clk, rst : in std_logic; tick : out std_logic);
end entity;

architecture rtl of timer is
  signal prescale : unsigned(2 downto 0) := (others => '0');
  signal enable : std_logic := '1';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      tick <= '0';
      if rst = '1' then
        prescale <= (others => '0');
      elsif enable = '1' then
        prescale <= prescale + 1;
        if prescale = 7 then
          tick <= '1';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal tick : std_logic;
  signal ticks : natural := 0;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.timer port map (clk => clk, rst => rst, tick => tick);

  count : process (clk)
  begin
    if rising_edge(clk) and tick = '1' then
      ticks <= ticks + 1;
      report "tick " & integer'image(ticks + 1) & " at " & time'image(now);
    end if;
  end process;

  stim : process
    alias prescale is <<signal .tb.dut.prescale : unsigned(2 downto 0)>>;
    alias enable is <<signal .tb.dut.enable : std_logic>>;
  begin
    wait for 20 ns;
    rst <= '0';
    wait for 100 ns;
    report "prescale " & to_string(prescale) & " ticks " & integer'image(ticks);
    -- freeze the timer from outside
    enable <= force '0';
    wait for 100 ns;
    report "frozen: prescale " & to_string(prescale) & " ticks " & integer'image(ticks);
    enable <= release;
    -- jump the prescaler close to its end
    prescale <= force "110";
    wait until rising_edge(clk);
    wait for 1 ns;
    prescale <= release;
    report "after force prescale " & to_string(prescale);
    wait for 30 ns;
    report "resumed: prescale " & to_string(prescale) & " ticks " & integer'image(ticks);
    running <= false;
    wait;
  end process;
end architecture;
