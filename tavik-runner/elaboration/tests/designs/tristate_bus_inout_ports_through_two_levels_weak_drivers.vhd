library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity drv is
  generic (ID : natural);
  port (sel : in natural; bus_io : inout std_logic_vector(7 downto 0); seen : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of drv is
begin
  bus_io <= std_logic_vector(to_unsigned(ID * 17, 8)) when sel = ID else (others => 'Z');
  seen <= bus_io;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity mid is
  generic (BASE : natural);
  port (sel : in natural; b : inout std_logic_vector(7 downto 0); seen0, seen1 : out std_logic_vector(7 downto 0); local_seen : out std_logic_vector(7 downto 0));
end entity;
architecture str of mid is
begin
  d0 : entity work.drv generic map (BASE) port map (sel, b, seen0);
  d1 : entity work.drv generic map (BASE + 1) port map (sel => sel, bus_io => b, seen => seen1);
  -- the middle level drives the low nibble with weak values too
  b(3 downto 0) <= "LLHH" when sel = 99 else "ZZZZ";
  local_seen <= b;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal sel : natural := 0;
  signal shared_bus : std_logic_vector(7 downto 0);
  type sv is array (0 to 5) of std_logic_vector(7 downto 0);
  signal seen : sv;
  signal top_drive : std_logic_vector(7 downto 0) := (others => 'Z');
begin
  shared_bus <= top_drive;
  m0 : entity work.mid generic map (BASE => 1) port map (sel, shared_bus, seen(0), seen(1), seen(4));
  m1 : entity work.mid generic map (BASE => 3) port map (sel => sel, b => shared_bus, seen0 => seen(2), seen1 => seen(3), local_seen => seen(5));
  process
  begin
    for s in 0 to 6 loop
      sel <= s;
      wait for 1 ns;
      report "sel " & integer'image(s) & " bus " & to_string(shared_bus) & " seen " & to_hstring(seen(0)) & " " & to_hstring(seen(3)) & " " & to_string(seen(5));
    end loop;
    sel <= 99;
    wait for 1 ns;
    report "weak " & to_string(shared_bus);
    top_drive <= x"0F";
    wait for 1 ns;
    report "weak+top " & to_string(shared_bus);
    sel <= 2;
    wait for 1 ns;
    report "conflict " & to_string(shared_bus) & " " & to_string(seen(1));
    wait;
  end process;
end architecture;
