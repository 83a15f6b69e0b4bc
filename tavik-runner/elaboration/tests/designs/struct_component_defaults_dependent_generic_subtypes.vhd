library ieee;
use ieee.std_logic_1164.all;
entity e is
  generic (w : positive := 2; mask : std_logic_vector(w - 1 downto 0) := (others => '1'); tag : string := "ent");
  port (d : in std_logic_vector(3 downto 0) := "0011"; m : in std_logic_vector(mask'range) := mask; o : out std_logic_vector(3 downto 0));
end entity;
architecture a of e is
begin
  o <= d;
  process begin
    wait for 0 ns;
    report tag & " w=" & integer'image(w) & " mask=" & to_string(mask) & " d=" & to_string(d) & " m=" & to_string(m) & " m'left=" & integer'image(m'left);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture t of tb is
  component e is
    generic (w : positive := 3; mask : std_logic_vector(w - 1 downto 0) := (others => '0'); tag : string := "comp");
    port (d : in std_logic_vector(3 downto 0) := "1100"; m : in std_logic_vector(mask'range) := mask; o : out std_logic_vector(3 downto 0));
  end component;
  signal o1, o2, o3 : std_logic_vector(3 downto 0);
begin
  c1 : e port map (o => o1);
  c2 : e generic map (w => 5, mask => "10101") port map (o => o2);
  d1 : entity work.e generic map (mask => "01") port map (o => o3);
end architecture;
