-- A vending-machine controller (Mealy, one-process) and a traffic-light sequencer (Moore), bound through
-- component declarations, configuration specifications and a generic map in the binding.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vend_pkg is
  type coin_t is (NONE, NICKEL, DIME, QUARTER);
  type light_t is (RED, RED_AMBER, GREEN, AMBER);
  type light_times_t is array (light_t) of positive;
  function value_of(c : coin_t) return natural;
end package;

package body vend_pkg is
  function value_of(c : coin_t) return natural is
  begin
    case c is
      when NONE => return 0;
      when NICKEL => return 5;
      when DIME => return 10;
      when QUARTER => return 25;
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vend_pkg.all;

entity vending is
  generic (PRICE : natural := 35);
  port (clk, rst : in std_logic;
        coin : in coin_t;
        dispense : out std_logic;
        change : out unsigned(5 downto 0));
end entity;

architecture mealy of vending is
  signal credit : natural range 0 to 63 := 0;
begin
  process (clk)
    variable total : natural;
  begin
    if rising_edge(clk) then
      dispense <= '0';
      change <= (others => '0');
      if rst = '1' then
        credit <= 0;
      elsif coin /= NONE then
        total := credit + value_of(coin);
        if total >= PRICE then
          dispense <= '1';
          change <= to_unsigned(total - PRICE, change'length);
          credit <= 0;
        else
          credit <= total;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.vend_pkg.all;

entity traffic is
  generic (TIMES : light_times_t := (others => 1));
  port (clk, rst, walk_req : in std_logic;
        light : out light_t;
        walk : out std_logic);
end entity;

architecture moore of traffic is
  signal state : light_t := RED;
  signal timer : natural := 0;
  signal pending : std_logic := '0';
begin
  light <= state;
  walk <= (pending ?= '1') when state = RED else '0';

  next_state : process (clk)
  begin
    if rising_edge(clk) then
      if rst then
        state <= RED;
        timer <= 0;
        pending <= '0';
      else
        if walk_req ?= '1' then
          pending <= '1';
        end if;
        if timer = TIMES(state) - 1 then
          timer <= 0;
          if state = light_t'high then
            state <= light_t'low;
          else
            state <= light_t'succ(state);
          end if;
          if state = RED then
            pending <= '0';
          end if;
        else
          timer <= timer + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vend_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  component vending_c is
    generic (PRICE : natural);
    port (clk, rst : in std_logic; coin : in coin_t; dispense : out std_logic; change : out unsigned(5 downto 0));
  end component;
  component traffic is
    generic (TIMES : light_times_t := (others => 1));
    port (clk, rst, walk_req : in std_logic; light : out light_t; walk : out std_logic);
  end component;
  for vm : vending_c use entity work.vending(mealy) generic map (PRICE => PRICE + 5);
  for all : traffic use entity work.traffic(moore);

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal done : boolean := false;
  signal coin : coin_t := NONE;
  signal dispense : std_logic;
  signal change : unsigned(5 downto 0);
  signal walk_req, walk : std_logic := '0';
  signal light : light_t;
  type light_counts_t is array (light_t) of natural;
  signal cycles_in : light_counts_t := (others => 0);
begin
  clk <= not clk after 5 ns when not done;

  vm : vending_c generic map (PRICE => 30) port map (clk, rst, coin, dispense, change);
  tl : traffic generic map (TIMES => (RED => 4, RED_AMBER => 1, GREEN => 3, AMBER => 2))
    port map (clk => clk, rst => rst, walk_req => walk_req, light => light, walk => walk);

  count : process (clk)
  begin
    if rising_edge(clk) and rst = '0' then
      cycles_in(light) <= cycles_in(light) + 1;
    end if;
  end process;

  stim : process
    type coins_t is array (natural range <>) of coin_t;
    procedure insert(cs : coins_t; expect_change : integer) is
    begin
      for i in cs'range loop
        coin <= cs(i);
        wait until rising_edge(clk);
        coin <= NONE;
        wait for 1 ns;
        if i = cs'high then
          assert dispense = '1' report "no dispense after " & integer'image(cs'length) & " coins" severity error;
          assert to_integer(change) = expect_change
            report "change " & integer'image(to_integer(change)) & ", expected " & integer'image(expect_change)
            severity error;
        else
          assert dispense = '0' report "early dispense at coin " & integer'image(i) severity error;
        end if;
      end loop;
    end procedure;
  begin
    wait for 12 ns;
    rst <= '0';
    wait until rising_edge(clk);
    insert((QUARTER, DIME), 0);
    insert((QUARTER, QUARTER), 15);
    insert((NICKEL, NICKEL, DIME, DIME, NICKEL), 0);
    insert((DIME, DIME, DIME, QUARTER), 20);
    walk_req <= '1';
    wait until rising_edge(clk);
    walk_req <= '0';
    wait until walk = '1' for 200 ns;
    assert walk = '1' report "walk never granted" severity error;
    report "walk granted in " & light_t'image(light) & " at " & time'image(now);
    wait until rising_edge(clk) and light = GREEN;
    wait for 200 ns;
    for l in light_t loop
      report light_t'image(l) & " (pos " & integer'image(light_t'pos(l)) & "): " & integer'image(cycles_in(l)) & " cycles";
    end loop;
    done <= true;
    wait;
  end process;
end architecture;
