library ieee; use ieee.std_logic_1164.all;
entity reg is
  generic (type t);
  port (clk : in std_logic; d : in t; q : out t);
end entity;
architecture a of reg is
begin
  process (clk) begin if rising_edge(clk) then q <= d; end if; end process;
end architecture;
library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal a, b : std_logic_vector(7 downto 0) := x"00";
  signal i, j : integer := 0;
  type rec is record x : integer; y : bit; end record;
  signal r, s : rec := (0, '0');
begin
  u: entity work.reg generic map (t => std_logic_vector) port map (clk => clk, d => a, q => b);
  w: entity work.reg generic map (t => integer) port map (clk, i, j);
  x: entity work.reg generic map (t => rec) port map (clk, r, s);
  process begin
    a <= x"5a"; i <= 7; r <= (3, '1');
    wait for 1 ns; clk <= '1'; wait for 1 ns;
    report to_hstring(b) & " " & integer'image(j) & " " & integer'image(s.x) & bit'image(s.y);
    wait;
  end process;
end architecture;
