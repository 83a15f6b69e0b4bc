library ieee; use ieee.std_logic_1164.all;
entity flip is port (d : in std_logic_vector; q : out std_logic_vector); end;
architecture a of flip is
begin
  q <= d(d'low to d'high) when d'ascending else d(d'high downto d'low);
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal x : std_logic_vector(3 downto 0) := "1100";
  signal y : std_logic_vector(3 downto 0);
  signal z : std_logic_vector(0 to 3);
  signal w : std_logic_vector(0 to 3) := "0011";
begin
  u : entity work.flip port map (d => x, q => y);
  v : entity work.flip port map (d => w, q => z);
  process begin
    wait for 1 ns;
    report to_string(y) & " " & to_string(z);
    wait;
  end process;
end;
