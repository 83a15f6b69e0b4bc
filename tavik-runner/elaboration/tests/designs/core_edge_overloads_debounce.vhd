library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package edge_pkg is
  function rising_edge(signal s : boolean) return boolean;
  function falling_edge(signal s : boolean) return boolean;
end package;

package body edge_pkg is
  function rising_edge(signal s : boolean) return boolean is
  begin
    return s'event and s and not s'last_value;
  end function;
  function falling_edge(signal s : boolean) return boolean is
  begin
    return s'event and not s and s'last_value;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.edge_pkg.all;

entity debounce is
  generic (STABLE : positive := 3);
  port (clk : in std_ulogic; noisy : in std_ulogic; clean : out boolean);
end entity;

architecture rtl of debounce is
  signal sync : std_ulogic_vector(1 downto 0) := "00";
  signal cnt : natural range 0 to STABLE := 0;
  signal state : boolean := false;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      sync <= sync(0) & noisy;
      if (sync(1) = '1') /= state then
        if cnt = STABLE - 1 then
          state <= not state;
          cnt <= 0;
        else
          cnt <= cnt + 1;
        end if;
      else
        cnt <= 0;
      end if;
    end if;
  end process;
  clean <= state;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.edge_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, noisy : std_ulogic := '0';
  signal clean : boolean;
  signal presses, releases : natural := 0;
  signal bit_clk : bit := '0';
  signal bit_edges : natural := 0;
  signal stop : boolean := false;
  constant pattern : std_ulogic_vector := "0101111111100100000000111110";
begin
  clk <= not clk after 5 ns when not stop;
  bit_clk <= to_bit(clk);
  dut : entity work.debounce generic map (STABLE => 3) port map (clk, noisy, clean);

  process (clean)
  begin
    if rising_edge(clean) then
      presses <= presses + 1;
      report "press at " & time'image(now);
    elsif falling_edge(clean) then
      releases <= releases + 1;
      report "release at " & time'image(now);
    end if;
  end process;

  process (bit_clk)
  begin
    if rising_edge(bit_clk) then   -- the predefined one for BIT
      bit_edges <= bit_edges + 1;
    end if;
  end process;

  process
  begin
    for i in pattern'range loop
      wait until falling_edge(clk);
      noisy <= pattern(i);
    end loop;
    wait for 100 ns;
    report "presses " & integer'image(presses) & " releases " & integer'image(releases) & " bit edges "
      & integer'image(bit_edges);
    assert presses = 2 and releases = 2 and bit_edges = 38 severity error;
    stop <= true;
    wait;
  end process;
end architecture;
