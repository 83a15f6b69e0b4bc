-- A test bench that reaches into a counter/timer DUT with external names: it reads the internal state,
-- forces the prescaler and the state register to reach corner cases fast, releases them, and checks
-- an internal constant of the DUT.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity timer is
  generic (PRESCALE : positive := 10; WIDTH : positive := 8);
  port (
    clk, rst : in std_ulogic;
    enable : in std_ulogic;
    reload : in unsigned(WIDTH - 1 downto 0);
    expired : out std_ulogic;
    value : out unsigned(WIDTH - 1 downto 0)
  );
end entity timer;

architecture rtl of timer is
  constant TOP : natural := PRESCALE - 1;
  type state_t is (IDLE, RUNNING, FIRED);
  signal state : state_t := IDLE;
  signal presc : natural range 0 to TOP := 0;
  signal count : unsigned(WIDTH - 1 downto 0) := (others => '0');
  signal tick : std_ulogic := '0';
begin
  prescaler : process (clk)
  begin
    if rising_edge(clk) then
      tick <= '0';
      if rst = '1' then
        presc <= 0;
      elsif presc = TOP then
        presc <= 0;
        tick <= '1';
      else
        presc <= presc + 1;
      end if;
    end if;
  end process prescaler;

  fsm : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE;
        count <= (others => '0');
      else
        case state is
          when IDLE =>
            if enable = '1' then
              count <= reload;
              state <= RUNNING;
            end if;
          when RUNNING =>
            if tick = '1' then
              if count = 0 then
                state <= FIRED;
              else
                count <= count - 1;
              end if;
            end if;
          when FIRED =>
            if enable = '0' then
              state <= IDLE;
            end if;
        end case;
      end if;
    end if;
  end process fsm;

  expired <= '1' when state = FIRED else '0';
  value <= count;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture bench of tb is
  constant PERIOD : time := 10 ns;
  signal clk : std_ulogic := '0';
  signal rst : std_ulogic := '1';
  signal enable : std_ulogic := '0';
  signal reload : unsigned(7 downto 0) := x"03";
  signal expired : std_ulogic;
  signal value : unsigned(7 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after PERIOD / 2 when running;

  dut : entity work.timer
    generic map (PRESCALE => 100, WIDTH => 8)
    port map (clk => clk, rst => rst, enable => enable, reload => reload, expired => expired, value => value);

  watch : block
    alias presc is <<signal .tb.dut.presc : natural range 0 to 99>>;
    alias tick is <<signal ^.dut.tick : std_ulogic>>;
  begin
    tick_log : process (tick)
    begin
      if tick = '1' then
        report "tick at prescaler " & integer'image(presc) & ", value " & to_hstring(value);
      end if;
    end process tick_log;
  end block watch;

  control : process
    alias count is <<signal .tb.dut.count : unsigned(7 downto 0)>>;
    alias presc is <<signal .tb.dut.presc : natural range 0 to 99>>;
    constant TOP : natural := <<constant .tb.dut.TOP : natural>>;
    variable cycles : natural;
  begin
    report "prescaler top " & integer'image(TOP);
    wait for 2 * PERIOD;
    rst <= '0';
    enable <= '1';
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "running with count " & to_hstring(count);

    -- skip the slow prescaler: hold it one step below its top
    presc <= force TOP - 1;
    wait until rising_edge(clk);
    wait for 1 ns;
    report "forced prescaler reads " & integer'image(presc);
    presc <= release;
    cycles := 0;
    while expired = '0' loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
      -- pull the prescaler to its top whenever it leaves, so every other cycle ticks
      if presc /= TOP - 1 and presc /= TOP and cycles < 20 then
        presc <= force TOP;
        wait until rising_edge(clk);
        presc <= release;
        cycles := cycles + 1;
      end if;
      exit when cycles > 40;
    end loop;
    report "expired after " & integer'image(cycles) & " cycles, count " & to_hstring(count);
    assert expired = '1' report "timer did not expire" severity error;

    -- a forced output of the DUT is what the test bench sees, not what the DUT drives
    enable <= '0';
    wait until rising_edge(clk);
    wait for 1 ns;
    count <= force x"A5";
    wait for 1 ns;
    report "value port sees " & to_hstring(value) & " while forced";
    count <= release;
    wait until rising_edge(clk);
    wait for 1 ns;
    report "after release, value " & to_hstring(value) & ", expired " & to_string(expired);

    -- force on a port of the test bench's own signal: the DUT input follows the forced value
    reload <= force x"01";
    reload <= x"7F";
    enable <= '1';
    wait until rising_edge(clk);
    wait for 1 ns;
    report "loaded " & to_hstring(count) & " with reload forced, driver holds " & to_hstring(reload);
    reload <= release;
    wait for 1 ns;
    report "reload released: " & to_hstring(reload);
    running <= false;
    wait;
  end process control;
end architecture bench;
