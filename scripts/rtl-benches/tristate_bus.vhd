-- Eight nodes on an inout std_logic_vector bus: the selected node drives its register, the others 'Z'; every
-- node reads the resolved bus.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity bus_node is
  generic (ID : natural);
  port (clk : in std_logic; sel : in unsigned(2 downto 0); bus_io : inout std_logic_vector(15 downto 0);
        seen : out unsigned(15 downto 0));
end entity;
architecture rtl of bus_node is
  signal reg : unsigned(15 downto 0) := to_unsigned(ID * 1000, 16);
  signal acc : unsigned(15 downto 0) := (others => '0');
begin
  bus_io <= std_logic_vector(reg) when sel = ID else (others => 'Z');
  process (clk) begin
    if rising_edge(clk) then
      if sel = ID then reg <= reg + 1; end if;
      if bus_io /= "ZZZZZZZZZZZZZZZZ" then acc <= acc + unsigned(bus_io); end if;
    end if;
  end process;
  seen <= acc;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is generic (CYCLES : natural := 100000); end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal sel : unsigned(2 downto 0) := (others => '0');
  signal b : std_logic_vector(15 downto 0);
  type seen_arr is array (0 to 7) of unsigned(15 downto 0);
  signal seen : seen_arr;
begin
  g : for i in 0 to 7 generate
    n : entity work.bus_node generic map (i) port map (clk, sel, b, seen(i));
  end generate;
  clk <= not clk after 5 ns;
  process begin
    for i in 0 to CYCLES loop
      wait until rising_edge(clk);
      sel <= sel + 3;
    end loop;
    report "seen " & to_hstring(seen(0)) & " " & to_hstring(seen(7)) & " " & to_hstring(b);
    std.env.finish;
  end process;
end architecture;
