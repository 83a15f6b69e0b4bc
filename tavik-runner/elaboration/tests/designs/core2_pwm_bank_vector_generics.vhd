-- Multi-channel PWM whose duties, polarities and phase offsets come in as integer_vector and
-- boolean_vector generics, with a generic-sized period counter and a dead-time pair generated per channel
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pwm_bank is
  generic (
    PERIOD   : positive := 16;
    DUTIES   : integer_vector;
    INVERT   : boolean_vector;
    OFFSETS  : integer_vector := (0 to -1 => 0);
    DEADTIME : natural := 1);
  port (clk, rst : in std_logic; hi, lo : out std_logic_vector(DUTIES'length - 1 downto 0));
end entity;

architecture rtl of pwm_bank is
  constant CH : positive := DUTIES'length;
  alias duty : integer_vector(0 to CH - 1) is DUTIES;
  alias inv : boolean_vector(0 to CH - 1) is INVERT;
  signal count : natural range 0 to PERIOD - 1 := 0;

  function offset_of(i : natural) return natural is
  begin
    if OFFSETS'length = 0 then return 0; end if;
    return OFFSETS(OFFSETS'low + i);
  end function;
begin
  assert INVERT'length = CH report "one polarity per channel" severity failure;

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then count <= 0;
      elsif count = PERIOD - 1 then count <= 0;
      else count <= count + 1;
      end if;
    end if;
  end process;

  channels : for i in 0 to CH - 1 generate
    signal phase : natural range 0 to PERIOD - 1;
    signal on_high, on_low : boolean;
  begin
    phase <= (count + offset_of(i)) mod PERIOD;
    -- the high side is on for the duty, the low side for the rest, both off for DEADTIME around each switch
    on_high <= phase >= DEADTIME and phase < duty(i);
    on_low <= phase >= duty(i) + DEADTIME and phase < PERIOD;
    hi(i) <= '1' when on_high xor inv(i) else '0';
    lo(i) <= '1' when on_low xor inv(i) else '0';
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant DUTY_SET : integer_vector := (4, 8, 12, 0);
  signal clk, rst : std_logic := '0';
  signal hi, lo : std_logic_vector(3 downto 0);
  signal hi2, lo2 : std_logic_vector(1 downto 0);
  signal running : boolean := true;
  type count_array is array (0 to 3) of natural;
begin
  clk <= not clk after 5 ns when running;

  bank : entity work.pwm_bank
    generic map (DUTIES => DUTY_SET, INVERT => (false, false, true, false), OFFSETS => (0, 4, 8, 12))
    port map (clk, rst, hi, lo);
  small : entity work.pwm_bank
    generic map (PERIOD => 5, DUTIES => (2, 3), INVERT => (false, true), DEADTIME => 0)
    port map (clk => clk, rst => rst, hi => hi2, lo => lo2);

  process
    variable hi_count, lo_count : count_array := (others => 0);
    variable trace : string(1 to 16);
    variable both : natural := 0;
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for t in 0 to 31 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      for i in 0 to 3 loop
        if hi(i) = '1' then hi_count(i) := hi_count(i) + 1; end if;
        if lo(i) = '1' then lo_count(i) := lo_count(i) + 1; end if;
        if i /= 2 and hi(i) = '1' and lo(i) = '1' then both := both + 1; end if;
      end loop;
      if t < 16 then
        trace(t + 1) := character'val(character'pos('0') + to_integer(unsigned(hi2 & lo2)) mod 10);
      end if;
    end loop;
    for i in 0 to 3 loop
      report "channel " & integer'image(i) & ": high " & integer'image(hi_count(i)) & " low "
        & integer'image(lo_count(i)) & " of 32";
    end loop;
    report "shoot-through cycles " & integer'image(both) & ", small bank trace " & trace;
    running <= false;
    wait;
  end process;
end architecture;
