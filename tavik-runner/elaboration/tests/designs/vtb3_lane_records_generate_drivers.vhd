-- Per-lane monitors made by a for-generate each drive their own element of an array of records (one driver
-- per element through a static index), a collector waits on the whole array and checks every lane's
-- statistics, and a record field of each element is also read through an alias.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  constant lanes : positive := 4;
  type lane_stat_t is record
    beats : natural;
    sum : unsigned(11 downto 0);
    last_seen : time;
    parity_errors : natural;
  end record;
  type lane_stats_t is array (0 to lanes - 1) of lane_stat_t;
  type lane_data_t is array (0 to lanes - 1) of std_ulogic_vector(8 downto 0);

  signal stats : lane_stats_t := (others => (0, (others => '0'), 0 ns, 0));
  signal data : lane_data_t := (others => (others => '0'));
  signal strobe : std_ulogic_vector(0 to lanes - 1) := (others => '0');
  signal finished : boolean := false;

  function with_parity(v : natural; flip : boolean) return std_ulogic_vector is
    variable d : std_ulogic_vector(7 downto 0) := std_ulogic_vector(to_unsigned(v mod 256, 8));
    variable p : std_ulogic := xor d;
  begin
    if flip then
      p := not p;
    end if;
    return p & d;
  end function;
begin
  monitors : for lane in 0 to lanes - 1 generate
    alias my_stat is stats(lane);
  begin
    process
      variable s : lane_stat_t := (0, (others => '0'), 0 ns, 0);
    begin
      wait until rising_edge(strobe(lane)) or finished;
      if finished then
        wait;
      end if;
      s.beats := s.beats + 1;
      s.sum := s.sum + unsigned(data(lane)(7 downto 0));
      s.last_seen := now;
      if (xor data(lane)(7 downto 0)) /= data(lane)(8) then
        s.parity_errors := s.parity_errors + 1;
      end if;
      my_stat <= s;
    end process;
  end generate;

  stimulus : process
  begin
    for step in 1 to 12 loop
      for lane in 0 to lanes - 1 loop
        if (step + lane) mod (lane + 1) = 0 then
          data(lane) <= with_parity(step * (lane + 3), step = 7 and lane = 2);
          strobe(lane) <= '1';
        end if;
      end loop;
      wait for 5 ns;
      strobe <= (others => '0');
      wait for 5 ns;
    end loop;
    finished <= true;
    wait;
  end process;

  collector : process
    variable total : natural := 0;
    alias lane2_errors is stats(2).parity_errors;
  begin
    wait until finished;
    wait for 1 ns;
    for lane in stats'range loop
      report "lane " & integer'image(lane) & ": beats " & integer'image(stats(lane).beats) & ", sum " &
        to_hstring(stats(lane).sum) & ", last " & time'image(stats(lane).last_seen) & ", parity errors " &
        integer'image(stats(lane).parity_errors);
      total := total + stats(lane).beats;
    end loop;
    report "total beats " & integer'image(total) & ", lane 2 errors by alias " & integer'image(lane2_errors) &
      ", last event on stats " & time'image(stats'last_event);
    wait;
  end process;
end architecture;
