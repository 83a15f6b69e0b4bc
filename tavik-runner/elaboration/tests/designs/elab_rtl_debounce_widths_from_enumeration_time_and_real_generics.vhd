-- Debouncers whose counter widths come from an enumeration generic, a time generic and a real generic:
-- time divided by time, time mod time, time scaled by a real, ceil and log2 of reals at elaboration.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
package timing_pkg is
  type mode_t is (SLOW, NORMAL, FAST);
  function period_of(m : mode_t) return time;
  function cycles(t, p : time) return natural;
end package;
package body timing_pkg is
  function period_of(m : mode_t) return time is
  begin
    case m is
      when SLOW => return 40 ns;
      when NORMAL => return 10 ns;
      when FAST => return 2.5 ns;
    end case;
  end function;
  function cycles(t, p : time) return natural is
  begin
    return (t + p - 1 fs) / p;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.timing_pkg.all;
entity debounce is
  generic (MODE : mode_t := NORMAL; SETTLE : time := 95 ns; JITTER : real := 0.1);
  port (clk : in std_logic; din : in std_logic; dout : out std_logic := '0');
end entity;
architecture rtl of debounce is
  constant PERIOD : time := period_of(MODE);
  constant N : natural := cycles(SETTLE, PERIOD);
  constant MARGIN : natural := integer(ceil(real(N) * (1.0 + JITTER)));
  constant CW : natural := integer(ceil(log2(real(MARGIN + 1))));
  signal cnt : unsigned(CW - 1 downto 0) := (others => '0');
begin
  process begin
    report mode_t'image(MODE) & " period " & time'image(PERIOD) & " n " & integer'image(N) & " margin " & integer'image(MARGIN)
      & " cw " & integer'image(CW) & " rem " & time'image(SETTLE mod PERIOD) & " scaled " & time'image(PERIOD * (1.0 + JITTER))
      & " ratio " & integer'image(SETTLE / PERIOD) & " ps " & integer'image(SETTLE / 1 ps);
    wait;
  end process;
  process (clk) begin
    if rising_edge(clk) then
      if din = dout then cnt <= (others => '0');
      elsif cnt = MARGIN then dout <= din; cnt <= (others => '0');
      else cnt <= cnt + 1; end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.timing_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal c1, c2, c3 : std_logic := '0';
  signal din : std_logic := '0';
  signal o1, o2, o3 : std_logic;
  signal stop_clk : boolean := false;
begin
  c1 <= not c1 after period_of(SLOW) / 2 when not stop_clk;
  c2 <= not c2 after period_of(NORMAL) / 2 when not stop_clk;
  c3 <= not c3 after period_of(FAST) / 2 when not stop_clk;
  u1 : entity work.debounce generic map (MODE => SLOW) port map (c1, din, o1);
  u2 : entity work.debounce port map (c2, din, o2);
  u3 : entity work.debounce generic map (FAST, 33 ns, 0.5) port map (c3, din, o3);
  process (o1, o2, o3) begin
    report "outputs " & std_logic'image(o1) & std_logic'image(o2) & std_logic'image(o3);
  end process;
  process begin
    wait for 100 ns;
    din <= '1';
    wait for 3 ns; din <= '0'; wait for 3 ns; din <= '1';
    wait for 400 ns;
    stop_clk <= true;
    wait;
  end process;
end architecture;
