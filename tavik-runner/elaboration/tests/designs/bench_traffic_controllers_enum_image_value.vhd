library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package traffic_pkg is
  type light_t is (red, red_amber, green, amber);
  type lights_t is array (natural range <>) of light_t;
  function next_light(l : light_t) return light_t;
  function duration(l : light_t) return natural;
end package;

package body traffic_pkg is
  function next_light(l : light_t) return light_t is
  begin
    if l = light_t'high then
      return light_t'low;
    end if;
    return light_t'succ(l);
  end function;
  function duration(l : light_t) return natural is
  begin
    case l is
      when red => return 4;
      when red_amber | amber => return 1;
      when green => return 3;
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.traffic_pkg.all;

entity controller is
  generic (START : light_t := red);
  port (clk, rst : in std_logic; light : out light_t; changes : out natural);
end entity;

architecture rtl of controller is
  signal state : light_t := START;
  signal timer : unsigned(3 downto 0) := (others => '0');
  signal n : natural := 0;
begin
  process (clk, rst)
  begin
    if rst = '1' then
      state <= START;
      timer <= (others => '0');
      n <= 0;
    elsif rising_edge(clk) then
      if timer = duration(state) - 1 then
        state <= next_light(state);
        timer <= (others => '0');
        n <= n + 1;
      else
        timer <= timer + 1;
      end if;
    end if;
  end process;
  light <= state;
  changes <= n;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.traffic_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst : std_logic := '0';
  signal lights : lights_t(0 to 1);
  type nat_arr is array (0 to 1) of natural;
  signal changes : nat_arr;
  signal run : boolean := true;
begin
  clk <= not clk after 5 ns when run;
  ns_ctrl : entity work.controller generic map (START => red) port map (clk, rst, lights(0), changes(0));
  ew_ctrl : entity work.controller generic map (START => green) port map (clk, rst, lights(1), changes(1));

  watch : process (lights)
  begin
    report "lights " & light_t'image(lights(0)) & "/" & light_t'image(lights(1))
      & " at " & time'image(now);
    assert not (lights(0) = green and lights(1) = green) report "both green" severity failure;
  end process;

  process
    variable l : light_t;
  begin
    rst <= '1';
    wait for 12 ns;
    rst <= '0';
    wait for 200 ns;
    report "changes " & integer'image(changes(0)) & " " & integer'image(changes(1));
    l := light_t'value("  Red_Amber ");
    report "value " & light_t'image(l) & " pos " & integer'image(light_t'pos(l)) & " val " & light_t'image(light_t'val(3))
      & " pred " & light_t'image(light_t'pred(l)) & " leftof " & light_t'image(light_t'leftof(green));
    report "int value " & integer'image(integer'value(" -42 ")) & " real " & real'image(real'value("3.5e2"))
      & " time " & time'image(time'value("15 ns")) & " bool " & boolean'image(boolean'value("TRUE"));
    run <= false;
    wait;
  end process;
end architecture;
