library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package tables is
  type rom_t is array (natural range <>) of unsigned(7 downto 0);
  impure function build_sine(n : positive) return rom_t;
end package;
package body tables is
  impure function build_sine(n : positive) return rom_t is
    variable r : rom_t(0 to n - 1);
    variable x : integer;
  begin
    for i in r'range loop
      -- integer approximation of a parabola-shaped half wave
      x := (i * (n - i) * 255) / ((n / 2) * (n - n / 2));
      r(i) := to_unsigned(x, 8);
    end loop;
    report "built table of " & integer'image(n) & " entries, peak " & integer'image(to_integer(r(n / 2)));
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tables.all;
entity dds is
  generic (N : positive := 32; STEP : positive := 3);
  port (clk : in std_logic; y : out unsigned(7 downto 0));
end entity;
architecture rtl of dds is
  constant ROM : rom_t := build_sine(N);
  signal phase : natural range 0 to N - 1 := 0;
begin
  process (clk) begin
    if rising_edge(clk) then
      phase <= (phase + STEP) mod N;
      y <= ROM(phase);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal y1, y2 : unsigned(7 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  d1 : entity work.dds port map (clk, y1);
  d2 : entity work.dds generic map (N => 50, STEP => 7) port map (clk, y2);
  process
    variable s1, s2, mx : natural := 0;
  begin
    for i in 1 to 1000 loop
      wait until rising_edge(clk);
      s1 := s1 + to_integer(y1);
      s2 := s2 + to_integer(y2);
      if to_integer(y2) > mx then mx := to_integer(y2); end if;
    end loop;
    report "sums " & integer'image(s1) & " " & integer'image(s2) & " max " & integer'image(mx);
    stop <= true;
    wait;
  end process;
end architecture;
