-- A VHDL-93 traffic-light controller in the two-process Mealy style of
-- legacy cores: an enumerated state register with a separate next-state
-- process (explicit sensitivity list), a timer compared with integers
-- through std_logic_unsigned, the state exported as a binary code through
-- 'pos and conv_std_logic_vector and read back with 'val and conv_integer,
-- and a pedestrian request latched on its own clock edge.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity traffic is
  generic (GREEN_T : integer := 6; YELLOW_T : integer := 2; WALK_T : integer := 4);
  port (
    clk, rst : in std_logic;
    ped_btn : in std_logic;
    lights : out std_logic_vector(2 downto 0);    -- red, yellow, green
    walk : out std_logic;
    state_code : out std_logic_vector(2 downto 0));
end traffic;

architecture rtl of traffic is
  type state_t is (S_GREEN, S_YELLOW, S_RED, S_WALK, S_CLEAR);
  signal state, next_state : state_t;
  signal timer : std_logic_vector(3 downto 0);
  signal timer_clr : std_logic;
  signal ped_req : std_logic;
begin
  reg : process (clk, rst)
  begin
    if rst = '1' then
      state <= S_GREEN;
      timer <= (others => '0');
    elsif clk'event and clk = '1' then
      state <= next_state;
      if timer_clr = '1' then
        timer <= (others => '0');
      else
        timer <= timer + 1;
      end if;
    end if;
  end process;

  request : process (clk, rst)
  begin
    if rst = '1' then
      ped_req <= '0';
    elsif clk'event and clk = '1' then
      if ped_btn = '1' then
        ped_req <= '1';
      elsif state = S_WALK then
        ped_req <= '0';
      end if;
    end if;
  end process;

  comb : process (state, timer, ped_req)
  begin
    next_state <= state;
    timer_clr <= '0';
    walk <= '0';
    case state is
      when S_GREEN =>
        lights <= "001";
        if timer >= GREEN_T - 1 and ped_req = '1' then
          next_state <= S_YELLOW;
          timer_clr <= '1';
        end if;
      when S_YELLOW =>
        lights <= "010";
        if timer = YELLOW_T - 1 then
          next_state <= S_RED;
          timer_clr <= '1';
        end if;
      when S_RED =>
        lights <= "100";
        next_state <= S_WALK;
        timer_clr <= '1';
      when S_WALK =>
        lights <= "100";
        walk <= '1';                      -- Mealy: only while the timer runs
        if timer = WALK_T - 1 then
          next_state <= S_CLEAR;
          timer_clr <= '1';
        end if;
      when S_CLEAR =>
        lights <= "100";
        if timer > 0 then
          next_state <= S_GREEN;
          timer_clr <= '1';
        end if;
    end case;
  end process;

  state_code <= conv_std_logic_vector(state_t'pos(state), 3);
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  type state_t is (S_GREEN, S_YELLOW, S_RED, S_WALK, S_CLEAR);
  signal clk, rst, ped : std_logic := '0';
  signal lights, code : std_logic_vector(2 downto 0);
  signal walk : std_logic;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.traffic port map (clk, rst, ped, lights, walk, code);

  process
    variable prev : std_logic_vector(2 downto 0) := "111";
    variable walks : integer := 0;
  begin
    rst <= '1';
    wait for 12 ns;
    rst <= '0';
    wait until clk'event and clk = '0';
    ped <= '1';
    wait until clk'event and clk = '0';
    ped <= '0';
    for i in 1 to 30 loop
      wait until clk'event and clk = '0';
      if code /= prev then
        report "cycle " & integer'image(i) & ": " & state_t'image(state_t'val(conv_integer(code)))
          & " lights " & std_logic'image(lights(2)) & std_logic'image(lights(1)) & std_logic'image(lights(0));
        prev := code;
      end if;
      if walk = '1' then walks := walks + 1; end if;
    end loop;
    report "walk shown for " & integer'image(walks) & " cycles";
    assert walks = 4 severity error;
    stop <= true;
    wait;
  end process;
end bench;
