-- Generate branches whose constants would be out of range for the other value of a generic, a null
-- array sized by a constant, and arithmetic guarded by a condition that never holds.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity sub is
  generic (WIDTH : natural := 4);
  port (d : in std_logic_vector(WIDTH - 1 downto 0));
end;
architecture a of sub is
begin
  wide : if WIDTH > 8 generate
    constant EXTRA : natural := WIDTH - 9;
    signal pad : std_logic_vector(EXTRA downto 0);
  begin
    process begin report "wide " & integer'image(EXTRA); wait; end process;
  end generate;
  narrow : if WIDTH <= 8 generate
    constant SPARE : natural := 8 - WIDTH;
  begin
    process begin report "narrow " & integer'image(SPARE) & " " & integer'image(d'length); wait; end process;
  end generate;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  constant ZERO_LEN : natural := 0;
  signal s4 : std_logic_vector(3 downto 0);
  signal s12 : std_logic_vector(11 downto 0);
  signal empty : std_logic_vector(ZERO_LEN - 1 downto 0);
  function safe_div(a, b : integer) return integer is
  begin
    if b = 0 then
      return 0;
    end if;
    return a / b;
  end function;
  constant K : integer := safe_div(10, 0);
  type small_t is range 0 to 10;
begin
  u4 : entity work.sub generic map (WIDTH => 4) port map (d => s4);
  u12 : entity work.sub generic map (WIDTH => 12) port map (d => s12);
  process
    variable v : small_t := 5;
    variable n : natural := 0;
    variable u : unsigned(3 downto 0) := "1111";
  begin
    if n > 0 then
      v := v + 10;
      n := n - 1;
    end if;
    u := u + 1;
    report "k " & integer'image(K) & " empty " & integer'image(empty'length) & " v " & small_t'image(v) &
      " u " & to_string(u) & " null " & integer'image(s4(3 downto 4)'length);
    wait;
  end process;
end;
