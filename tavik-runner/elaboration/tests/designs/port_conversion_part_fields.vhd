library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types is
  type sample is record
    level : real;
    code : unsigned(3 downto 0);
    flag : bit;
  end record;
  function to_sl (b : bit) return std_logic;
end package;

package body types is
  function to_sl (b : bit) return std_logic is
  begin
    if b = '1' then
      return '1';
    end if;
    return '0';
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types.all;

entity producer is
  port (r : out sample := (0.0, "0000", '0'); b : out bit_vector(3 downto 0) := "0000");
end entity;

architecture a of producer is
begin
  process
  begin
    r <= (2.75, "1001", '1');
    b <= "0110";
    wait for 1 ns;
    r <= (-1.5, "0011", '0');
    b <= "1001";
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types.all;

entity tb is
end entity;

architecture a of tb is
  component producer is
    port (r : out sample := (0.0, "0000", '0'); b : out bit_vector(3 downto 0) := "0000");
  end component;
  signal level : integer;
  signal code : natural;
  signal flag : std_logic;
  signal bus_line : std_logic := 'Z';
  signal b3 : std_logic;
  signal low, low2 : bit_vector(2 downto 0);
begin
  u : producer
    port map (integer(r.level) => level, to_integer(r.code) => code, to_sl(r.flag) => flag,
              to_sl(b(3)) => b3, b(2 downto 0) => low);
  v : entity work.producer
    port map (r => open, to_sl(b(0)) => bus_line, b(3 downto 1) => low2);
  bus_line <= 'L';
  process
  begin
    wait for 0 ns;
    report integer'image(level) & " " & integer'image(code) & " " & std_logic'image(flag) & " " &
           std_logic'image(b3) & " " & to_string(low) & " " & std_logic'image(bus_line);
    wait for 2 ns;
    report integer'image(level) & " " & integer'image(code) & " " & std_logic'image(flag) & " " &
           std_logic'image(b3) & " " & to_string(low) & " " & std_logic'image(bus_line);
    wait;
  end process;
end architecture;
