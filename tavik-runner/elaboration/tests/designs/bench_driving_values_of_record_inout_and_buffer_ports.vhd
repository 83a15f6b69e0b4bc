library ieee;
use ieee.std_logic_1164.all;
package p is
  type pair_t is record a : std_logic; b : std_logic_vector(1 downto 0); end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity unit is
  port (o : out pair_t; io : inout std_logic_vector(3 downto 0); bo : buffer integer := 7);
end entity;
architecture a of unit is
begin
  process
  begin
    report "unit start: o.a'driving_value=" & std_logic'image(o.a'driving_value) & " o.b " & to_string(o.b'driving_value) &
      " io " & to_string(io'driving_value) & " bo " & integer'image(bo'driving_value) & " bo read " & integer'image(bo);
    o <= ('1', "10");
    io(1 downto 0) <= "01";
    bo <= bo + 1;
    wait for 1 ns;
    report "unit 1ns: o " & std_logic'image(o.a'driving_value) & to_string(o.b'driving_value) &
      " io driving " & to_string(io'driving_value) & " io " & to_string(io) & " bo " & integer'image(bo);
    io <= (others => 'Z');
    wait for 1 ns;
    report "unit 2ns: io driving " & to_string(io'driving_value) & " io " & to_string(io);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is end entity;
architecture sim of tb is
  signal pr : pair_t;
  signal bus4 : std_logic_vector(3 downto 0) := "HHHH";
  signal cnt : integer;
  signal g : std_logic_vector(1 downto 0) bus;
begin
  u : entity work.unit port map (pr, bus4, cnt);
  bus4(3) <= '0';
  process
  begin
    g <= "11";
    wait for 0 ns;
    report "g driving " & boolean'image(g'driving) & " value " & to_string(g);
    g <= null;
    wait for 0 ns;
    report "g after null: driving " & boolean'image(g'driving) & " value " & to_string(g);
    g(0) <= '0';
    wait for 0 ns;
    report "g(0) driving " & boolean'image(g(0)'driving) & " g(1) driving " & boolean'image(g(1)'driving) & " value " & to_string(g);
    wait for 1500 ps;
    report "tb: pr " & std_logic'image(pr.a) & to_string(pr.b) & " bus " & to_string(bus4) & " cnt " & integer'image(cnt);
    wait;
  end process;
end architecture;
