library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity debounce is
  generic (STABLE_CYCLES : positive := 4; ACTIVE_LOW : boolean := false);
  port (clk, rst : in std_logic; raw : in std_logic; clean : out std_logic);
end entity;

architecture rtl of debounce is
  signal sync : std_logic_vector(1 downto 0) := (others => '0');
  signal cnt : natural range 0 to STABLE_CYCLES := 0;
  signal state : std_logic := '0';
  function norm(x : std_logic) return std_logic is
  begin
    if ACTIVE_LOW then return not x; else return x; end if;
  end function;
begin
  clean <= state;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        sync <= (others => norm('0') xor '0');
        cnt <= 0;
        state <= '0';
      else
        sync <= sync(0) & norm(raw);
        if sync(1) = state then
          cnt <= 0;
        elsif cnt = STABLE_CYCLES - 1 then
          state <= sync(1);
          cnt <= 0;
        else
          cnt <= cnt + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity edge_detect is
  generic (RISING : boolean := true);
  port (clk : in std_logic; d : in std_logic; pulse : out std_logic);
end entity;

architecture rtl of edge_detect is
  signal q : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= d;
    end if;
  end process;
  pulse <= d and not q when RISING else q and not d;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package light_pkg is
  type light_t is (RED, RED_AMBER, GREEN, AMBER, FLASH_OFF, FLASH_ON);
  subtype normal_t is light_t range RED to AMBER;
  type durations_t is array (normal_t) of positive;
  constant DUR : durations_t := (RED => 6, RED_AMBER => 2, GREEN => 5, AMBER => 3);
  function next_normal(s : normal_t) return normal_t;
end package;

package body light_pkg is
  function next_normal(s : normal_t) return normal_t is
  begin
    if s = normal_t'high then
      return normal_t'low;
    end if;
    return normal_t'succ(s);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.light_pkg.all;

entity lights is
  port (clk, rst : in std_logic; request, mode_toggle : in std_logic; state : out light_t; served : out natural);
end entity;

architecture fsm of lights is
  signal s : light_t := RED;
  signal timer : natural := 0;
  signal pending : boolean := false;
  signal nserved : natural := 0;
begin
  state <= s;
  served <= nserved;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        s <= RED;
        timer <= 0;
        pending <= false;
        nserved <= 0;
      else
        if request = '1' then
          pending <= true;
        end if;
        if mode_toggle = '1' then
          case s is
            when FLASH_OFF | FLASH_ON => s <= RED;
            when others => s <= FLASH_OFF;
          end case;
          timer <= 0;
        else
          case s is
            when FLASH_OFF =>
              s <= FLASH_ON;
            when FLASH_ON =>
              s <= FLASH_OFF;
            when GREEN =>
              -- a pending request shortens green
              if timer >= DUR(GREEN) - 1 or (pending and timer >= 1) then
                s <= next_normal(s);
                timer <= 0;
                if pending then
                  pending <= false;
                  nserved <= nserved + 1;
                end if;
              else
                timer <= timer + 1;
              end if;
            when others =>
              if timer = DUR(s) - 1 then
                s <= next_normal(s);
                timer <= 0;
              else
                timer <= timer + 1;
              end if;
          end case;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.light_pkg.all;

entity tb is
end entity;

architecture test of tb is
  constant NB : positive := 2;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal raw, clean, pulse : std_logic_vector(0 to NB - 1) := (others => '0');
  signal state : light_t;
  signal served : natural;
  signal stop : boolean := false;
  type cycles_t is array (light_t) of natural;
begin
  clk <= not clk after 5 ns when not stop;

  buttons : for i in 0 to NB - 1 generate
    constant LOW : boolean := i = 1;
  begin
    db : entity work.debounce generic map (STABLE_CYCLES => 3 + i, ACTIVE_LOW => LOW)
      port map (clk => clk, rst => rst, raw => raw(i), clean => clean(i));
    ed : entity work.edge_detect generic map (RISING => true) port map (clk, clean(i), pulse(i));
  end generate;

  dut : entity work.lights port map (clk, rst, pulse(0), pulse(1), state, served);

  trace : process (state)
  begin
    report "state " & light_t'image(state) & " pos " & integer'image(light_t'pos(state));
  end process;

  stim : process
    procedure bounce(signal b : out std_logic; final : std_logic; n : positive) is
    begin
      for k in 1 to n loop
        b <= not final;
        wait for 3 ns;
        b <= final;
        wait for 4 ns;
      end loop;
      b <= final;
    end procedure;
    variable cycles : cycles_t := (others => 0);
  begin
    raw(1) <= '1';  -- active low button idle high
    wait for 23 ns;
    rst <= '0';
    wait for 200 ns;
    -- press request button with bounce
    bounce(raw(0), '1', 4);
    wait for 80 ns;
    bounce(raw(0), '0', 3);
    wait for 100 ns;
    -- toggle flashing mode (active low)
    bounce(raw(1), '0', 5);
    wait for 60 ns;
    raw(1) <= '1';
    wait for 40 ns;
    for k in 1 to 10 loop
      wait until rising_edge(clk);
      cycles(state) := cycles(state) + 1;
    end loop;
    report "flash off " & integer'image(cycles(FLASH_OFF)) & " on " & integer'image(cycles(FLASH_ON));
    bounce(raw(1), '0', 2);
    wait for 60 ns;
    raw(1) <= '1';
    wait for 300 ns;
    report "served " & integer'image(served) & " final " & light_t'image(state)
      & " succ " & light_t'image(light_t'succ(light_t'val(0))) & " value " & light_t'image(light_t'value("green"));
    assert served = 1 report "request lost" severity error;
    assert state /= FLASH_ON report "still flashing" severity warning;
    stop <= true;
    wait;
  end process;
end architecture;
