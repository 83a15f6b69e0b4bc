-- Counters and a traffic-light controller with an enumerated state machine.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity up_down_counter is
  generic (
    WIDTH : positive := 8;
    WRAP  : boolean  := true
  );
  port (
    clk     : in  std_logic;
    rst_n   : in  std_logic;
    enable  : in  std_logic;
    up      : in  std_logic;
    load    : in  std_logic;
    load_val: in  unsigned(WIDTH - 1 downto 0);
    count   : out unsigned(WIDTH - 1 downto 0);
    at_max  : out std_logic;
    at_zero : out std_logic
  );
end entity up_down_counter;

architecture rtl of up_down_counter is
  constant MAX_VAL : unsigned(WIDTH - 1 downto 0) := (others => '1');
  signal cnt : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
  process (clk, rst_n)
  begin
    if rst_n = '0' then
      cnt <= (others => '0');
    elsif rising_edge(clk) then
      if load = '1' then
        cnt <= load_val;
      elsif enable = '1' then
        if up = '1' then
          if cnt = MAX_VAL and not WRAP then
            cnt <= cnt;
          else
            cnt <= cnt + 1;
          end if;
        else
          if cnt = 0 and not WRAP then
            null;
          else
            cnt <= cnt - 1;
          end if;
        end if;
      end if;
    end if;
  end process;

  count   <= cnt;
  at_max  <= '1' when cnt = MAX_VAL else '0';
  at_zero <= '1' when cnt = to_unsigned(0, WIDTH) else '0';
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity traffic_light is
  generic (
    GREEN_TICKS  : natural := 20;
    YELLOW_TICKS : natural := 4;
    RED_TICKS    : natural := 16
  );
  port (
    clk       : in  std_logic;
    rst       : in  std_logic;
    ped_req   : in  std_logic;
    lights    : out std_logic_vector(2 downto 0);  -- red, yellow, green
    walk      : out std_logic
  );
end entity traffic_light;

architecture rtl of traffic_light is
  type state_t is (S_GREEN, S_YELLOW, S_RED, S_WALK);
  signal state, next_state : state_t;
  signal timer : natural range 0 to 255;
  signal timer_done : boolean;
  signal ped_latched : std_logic;

  function ticks_for (s : state_t) return natural is
  begin
    case s is
      when S_GREEN  => return GREEN_TICKS;
      when S_YELLOW => return YELLOW_TICKS;
      when S_RED | S_WALK => return RED_TICKS;
    end case;
  end function;
begin
  timer_done <= timer = 0;

  sync : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= S_RED;
        timer <= RED_TICKS;
        ped_latched <= '0';
      else
        if ped_req = '1' then
          ped_latched <= '1';
        end if;
        if timer_done then
          state <= next_state;
          timer <= ticks_for(next_state);
          if next_state = S_WALK then
            ped_latched <= '0';
          end if;
        else
          timer <= timer - 1;
        end if;
      end if;
    end if;
  end process sync;

  comb : process (all)
  begin
    next_state <= state;
    case state is
      when S_GREEN =>
        next_state <= S_YELLOW;
      when S_YELLOW =>
        if ped_latched = '1' then
          next_state <= S_WALK;
        else
          next_state <= S_RED;
        end if;
      when S_RED =>
        next_state <= S_GREEN;
      when S_WALK =>
        next_state <= S_RED;
    end case;
  end process comb;

  with state select lights <=
    "001" when S_GREEN,
    "010" when S_YELLOW,
    "100" when S_RED | S_WALK;

  walk <= '1' when state = S_WALK else '0';
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity gray_counter is
  generic (N : positive := 4);
  port (
    clk  : in  std_logic;
    rst  : in  std_logic;
    gray : out std_logic_vector(N - 1 downto 0)
  );
end entity;

architecture rtl of gray_counter is
  signal bin : unsigned(N - 1 downto 0);
begin
  process (clk) is
  begin
    if clk'event and clk = '1' then
      if rst then
        bin <= (others => '0');
      else
        bin <= bin + 1;
      end if;
    end if;
  end process;
  gray <= std_logic_vector(bin xor shift_right(bin, 1));
end architecture;
