-- An out port converted to a narrower integer subtype through a conversion function: the value that leaves
-- the subtype fails when the port's value is passed on.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity cnt is port (clk : in std_logic; q : out unsigned(3 downto 0) := "0000"); end;
architecture a of cnt is begin
  process (clk) variable c : unsigned(3 downto 0) := "0000"; begin if rising_edge(clk) then c := c + 3; q <= c; end if; end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture s of tb is
  signal clk : std_logic := '0';
  subtype small is integer range 0 to 9;
  signal n : small;
begin
  u : entity work.cnt port map (clk, to_integer(q) => n);
  clk <= not clk after 5 ns when now < 100 ns;
  process (n) begin report "n=" & integer'image(n); end process;
end;
