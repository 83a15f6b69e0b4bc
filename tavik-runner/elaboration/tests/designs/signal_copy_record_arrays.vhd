-- Record signals copied and assigned through array ports of records: a pipeline of lanes indexed in a loop
-- (more lanes than a process keeps views of), record ports associated field by field with separate
-- signals (one of more leaves than a copy gathers on the stack), a record of one scalar field, and whole
-- records read into variables.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package lanes is
  type bus_t is record
    addr : unsigned(7 downto 0);
    data : std_logic_vector(11 downto 0);
    valid : std_logic;
  end record bus_t;
  constant idle : bus_t := (addr => x"00", data => x"000", valid => '0');
  type bus_array is array (natural range <>) of bus_t;
  type mixed is record
    count : integer;
    level : real;
    flag : boolean;
  end record mixed;
  type single is record
    bit_of : std_logic;
  end record single;
  type wide_t is record
    words : std_logic_vector(79 downto 0);
    flag : std_logic;
  end record wide_t;
end package lanes;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lanes.all;
entity stage is
  port (clk : in std_logic; d : in bus_array; q : out bus_array);
end entity stage;
architecture rtl of stage is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      for lane in d'range loop
        if d(lane).valid = '1' then
          q(lane) <= (addr => d(lane).addr + lane, data => d(lane).data, valid => '1');
        else
          q(lane) <= d(lane);
        end if;
      end loop;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.lanes.all;
entity relay is
  port (clk : in std_logic; d : in bus_t; m : in mixed; s : in single; w : in wide_t; q : out bus_t;
        n : out mixed; t : out single; v : out wide_t);
end entity relay;
architecture rtl of relay is
begin
  process (clk) is
    variable seen : bus_t;
    variable kept : mixed;
  begin
    if rising_edge(clk) then
      seen := d;
      kept := m;
      q <= d;
      n <= m;
      t <= s;
      v <= w;
      report "relay " & to_hstring(seen.data) & " " & integer'image(kept.count) & " " & real'image(kept.level);
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.lanes.all;
entity tb is
end entity tb;
architecture test of tb is
  constant LANES : natural := 11;
  type bus_matrix is array (natural range <>) of bus_array(0 to LANES - 1);
  signal stages : bus_matrix(0 to 3) := (others => (others => idle));
  signal clk : std_logic := '0';
  signal addr : unsigned(7 downto 0) := x"00";
  signal valid : std_logic := '0';
  signal data : std_logic_vector(11 downto 0) := x"000";
  signal out_bus : bus_t := idle;
  signal m_in, m_out : mixed := (0, 0.0, false);
  signal s_in, s_out : single := (bit_of => '0');
  signal wide_words : std_logic_vector(79 downto 0) := (others => '0');
  signal wide_flag : std_logic := '0';
  signal wide_out : wide_t := ((others => 'U'), 'U');
begin
  source : process is
  begin
    for cycle in 1 to 4 loop
      for lane in 0 to LANES - 1 loop
        stages(0)(lane) <= (addr => to_unsigned(16 * cycle + lane, 8),
                            data => std_logic_vector(to_unsigned(cycle * 100 + lane, 12)),
                            valid => '0');
        if (cycle + lane) mod 3 /= 0 then
          stages(0)(lane).valid <= '1';
        end if;
      end loop;
      addr <= to_unsigned(cycle, 8);
      data <= std_logic_vector(to_unsigned(cycle * 7, 12));
      valid <= not valid;
      m_in <= (cycle, real(cycle) / 4.0, cycle mod 2 = 0);
      wide_words <= wide_words(78 downto 0) & not wide_words(79);
      wide_flag <= '1' when cycle = 3 else '0';
      if cycle mod 2 = 1 then
        s_in <= (bit_of => '1');
      else
        s_in <= (bit_of => 'L');
      end if;
      wait for 5 ns;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
    end loop;
    for k in 1 to 3 loop
      for lane in 0 to LANES - 1 loop
        report "stage " & integer'image(k) & " lane " & integer'image(lane) & " " &
          to_hstring(stages(k)(lane).addr) & " " & to_hstring(stages(k)(lane).data) & " " &
          std_logic'image(stages(k)(lane).valid);
      end loop;
    end loop;
    report "out " & to_hstring(out_bus.addr) & " " & to_hstring(out_bus.data) & " " &
      std_logic'image(out_bus.valid) & " " & integer'image(m_out.count) & " " & real'image(m_out.level) &
      " " & boolean'image(m_out.flag) & " " & std_logic'image(s_out.bit_of) & " " &
      to_hstring(wide_out.words) & " " & std_logic'image(wide_out.flag);
    wait;
  end process;

  pipeline : for k in 0 to 2 generate
    u : entity work.stage port map (clk => clk, d => stages(k), q => stages(k + 1));
  end generate;

  fields : entity work.relay
    port map (clk => clk, d.addr => addr, d.data => data, d.valid => valid, m => m_in, s => s_in,
              w.words => wide_words, w.flag => wide_flag, q => out_bus, n => m_out, t => s_out, v => wide_out);
end architecture test;
