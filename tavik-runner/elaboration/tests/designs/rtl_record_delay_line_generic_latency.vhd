-- A delay line of records whose latency is a generic, beside a valid flag line of the same latency: the
-- slices of generic bounds shift records and bits alike, for latencies of one, two and five.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package beats is
  type beat is record
    valid : std_logic;
    data : unsigned(7 downto 0);
    tag : natural range 0 to 15;
  end record;
  constant IDLE : beat := ('0', (others => '0'), 0);
  type beat_array is array (natural range <>) of beat;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.beats.all;

entity delay_line is
  generic (LATENCY : positive);
  port (clk : in std_logic; input : in beat; output : out beat; flag : out std_logic);
end entity;

architecture rtl of delay_line is
  signal line : beat_array(0 to LATENCY) := (others => IDLE);
  signal flags : std_logic_vector(LATENCY downto 0) := (others => '0');
begin
  process (clk) begin
    if rising_edge(clk) then
      line(0) <= input;
      line(1 to LATENCY) <= line(0 to LATENCY - 1);
      flags(0) <= input.valid;
      flags(LATENCY downto 1) <= flags(LATENCY - 1 downto 0);
    end if;
  end process;
  output <= line(LATENCY);
  flag <= flags(flags'high);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.beats.all;

entity tb is
  generic (BEATS_SENT : positive := 30);
end entity;

architecture sim of tb is
  type latency_list is array (natural range <>) of positive;
  constant LATENCIES : latency_list := (1, 2, 5);
  signal clk : std_logic := '0';
  signal input : beat := IDLE;
  signal outputs : beat_array(LATENCIES'range);
  signal flags : std_logic_vector(LATENCIES'range);
begin
  lines : for i in LATENCIES'range generate
    dl : entity work.delay_line generic map (LATENCY => LATENCIES(i))
      port map (clk, input, outputs(i), flags(i));
  end generate;

  process
    type history is array (0 to BEATS_SENT + 8) of beat;
    variable sent : history := (others => IDLE);
    variable expected : beat;
    variable errors : natural := 0;
    variable checked : natural := 0;
  begin
    for cycle in 0 to BEATS_SENT + 7 loop
      if cycle < BEATS_SENT and cycle mod 4 /= 3 then
        input <= ('1', to_unsigned((cycle * 37 + 11) mod 256, 8), cycle mod 16);
      else
        input <= IDLE;
      end if;
      wait for 1 ns;
      sent(cycle) := input;
      clk <= '1';
      wait for 1 ns;
      for i in LATENCIES'range loop
        -- The beat sent LATENCY + 1 edges ago: one edge into the line, LATENCY along it.
        if cycle >= LATENCIES(i) then
          expected := sent(cycle - LATENCIES(i));
        else
          expected := IDLE;
        end if;
        if outputs(i) /= expected or flags(i) /= expected.valid then
          report "latency " & integer'image(LATENCIES(i)) & " cycle " & integer'image(cycle) & ": got " &
            to_hstring(outputs(i).data) & " tag " & integer'image(outputs(i).tag) & ", expected " &
            to_hstring(expected.data) & " tag " & integer'image(expected.tag) severity error;
          errors := errors + 1;
        end if;
        if expected.valid = '1' then
          checked := checked + 1;
        end if;
      end loop;
      clk <= '0';
      wait for 3 ns;
    end loop;
    report "checked " & integer'image(checked) & " beats, errors " & integer'image(errors);
    wait;
  end process;
end architecture;
