library ieee; use ieee.std_logic_1164.all;
entity driver is generic (ID : natural); port (clk : in std_logic; q : out natural; flag : out std_logic); end;
architecture a of driver is
  signal internal : natural := 0;
begin
  process
    procedure put(v : natural) is begin q <= v; internal <= v + 1; flag <= '1'; wait until rising_edge(clk); flag <= '0'; end;
  begin
    wait until rising_edge(clk);
    put(ID * 10); put(ID * 10 + 1);
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  type nat_arr is array (1 to 3) of natural;
  signal qs : nat_arr;
  signal flags : std_logic_vector(1 to 3);
begin
  clk <= not clk after 5 ns when now < 60 ns;
  g : for i in 1 to 3 generate
    u : entity work.driver generic map (ID => i) port map (clk, qs(i), flags(i));
  end generate;
  process (clk) begin
    if falling_edge(clk) then report integer'image(qs(1)) & " " & integer'image(qs(2)) & " " & integer'image(qs(3)) & " " & to_string(flags); end if;
  end process;
end;
