library ieee;
use ieee.std_logic_1164.all;
entity u1 is
  generic (type t; function show(v : t) return string);
  port (x : in t; y : out t);
end entity;
architecture a of u1 is
  signal delayed : x'subtype;
  signal copy : y'subtype;
begin
  delayed <= x after 1 ns;
  copy <= delayed;
  y <= copy;
  process (delayed)
    constant c : x'subtype := x;
  begin
    report "u1 " & show(delayed) & " " & show(c) & " " & show(copy);
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal s : std_logic_vector(3 downto 0) := "1010";
  signal o : std_logic_vector(3 downto 0);
begin
  a : entity work.u1 generic map (t => std_logic_vector, show => to_string) port map (s, o);
  process begin
    wait for 2 ns;
    report "o " & to_string(o);
    s <= "0110";
    wait for 2 ns;
    report "o " & to_string(o);
    wait;
  end process;
end architecture;
