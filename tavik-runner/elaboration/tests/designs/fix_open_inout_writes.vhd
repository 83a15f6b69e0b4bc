-- Writes to inout ports left open, directly and through inout signal parameters. An open port has no
-- source outside: its driver starts at the port's default value and its value follows the driver. (GHDL
-- starts open inout ports at 'U' whatever their default; the connected copy below starts at the default
-- there too.)
library ieee;
use ieee.std_logic_1164.all;

entity sub is
  port (
    io : inout std_logic := 'H';
    b  : inout std_logic_vector(1 downto 0) := "LH";
    n  : inout integer := 7;
    t  : inout bit);
end;

architecture rtl of sub is
  procedure drive (signal s : inout std_logic; v : std_logic) is
  begin
    s <= v;
  end;

  procedure bump (signal s : inout integer) is
  begin
    s <= s + 1;
  end;
begin
  process begin
    report "start io=" & std_logic'image(io) & " b=" & to_string(b) & " n=" & integer'image(n) & " t=" & bit'image(t);
    io <= '1';
    drive(b(0), '0');
    bump(n);
    t <= not t;
    wait for 1 ns;
    report "after io=" & std_logic'image(io) & " b=" & to_string(b) & " n=" & integer'image(n) & " t=" & bit'image(t);
    drive(io, 'Z');
    b <= "10";
    bump(n);
    wait for 1 ns;
    report "end io=" & std_logic'image(io) & " b=" & to_string(b) & " n=" & integer'image(n) & " last " & std_logic'image(io'last_value);
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;

entity tb is end;

architecture a of tb is
  signal s : std_logic;
  signal v : std_logic_vector(1 downto 0);
  signal i : integer;
  signal x : bit;
begin
  open_ports : entity work.sub port map (io => open, b => open, n => open, t => open);
  connected : entity work.sub port map (io => s, b => v, n => i, t => x);
end;
