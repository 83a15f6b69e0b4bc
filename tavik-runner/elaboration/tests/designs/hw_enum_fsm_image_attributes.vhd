-- Traffic-light controller FSM with an enumerated state type; reports use 'image, 'pos, 'val, 'succ,
-- 'pred, 'value and 'leftof, and a state log of enumeration images.
library ieee;
use ieee.std_logic_1164.all;

package traffic_pkg is
  type light_t is (RED, RED_AMBER, GREEN, AMBER);
  type request_t is (NONE, PEDESTRIAN, EMERGENCY);
  type durations_t is array (light_t) of positive;
  constant DURATIONS : durations_t := (RED => 4, RED_AMBER => 1, GREEN => 5, AMBER => 2);
  function next_light(l : light_t) return light_t;
end package;

package body traffic_pkg is
  function next_light(l : light_t) return light_t is
  begin
    if l = light_t'high then
      return light_t'low;
    end if;
    return light_t'succ(l);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.traffic_pkg.all;

entity controller is
  port (clk, rst : in std_logic; req : in request_t; light : out light_t; walk : out boolean);
end entity;

architecture rtl of controller is
  signal state : light_t := RED;
  signal timer : natural := 0;
  signal pending : request_t := NONE;
begin
  light <= state;
  walk <= state = RED and pending = NONE;
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= RED; timer <= 0; pending <= NONE;
      else
        if req /= NONE and request_t'pos(req) > request_t'pos(pending) then
          pending <= req;
        end if;
        case pending is
          when EMERGENCY =>
            state <= RED; timer <= 0; pending <= NONE;
          when others =>
            if timer = DURATIONS(state) - 1 then
              timer <= 0;
              state <= next_light(state);
              if state = AMBER and pending = PEDESTRIAN then pending <= NONE; end if;
            else
              timer <= timer + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.traffic_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal req : request_t := NONE;
  signal light : light_t;
  signal walk : boolean;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  dut : entity work.controller port map (clk, rst, req, light, walk);

  log : process (light) begin
    report "light " & light_t'image(light) & " (pos " & integer'image(light_t'pos(light)) & ") walk "
      & boolean'image(walk);
  end process;

  process
    variable l : light_t;
  begin
    wait for 1 ns;
    report "values: " & light_t'image(light_t'val(2)) & " " & light_t'image(light_t'pred(AMBER)) & " "
      & light_t'image(light_t'leftof(GREEN)) & " " & light_t'image(light_t'value("red_amber")) & " "
      & request_t'image(request_t'right) & " " & integer'image(light_t'pos(light_t'value("  Amber  ")));
    wait for 11 ns;
    rst <= '0';
    wait for 150 ns;
    req <= PEDESTRIAN;
    wait for 10 ns;
    req <= NONE;
    wait for 40 ns;
    req <= EMERGENCY;
    wait for 10 ns;
    req <= NONE;
    wait for 60 ns;
    l := light;
    report "final " & to_string(l) & " " & light_t'image(next_light(l));
    finished <= true;
    wait;
  end process;
end architecture;
