library ieee;
use ieee.std_logic_1164.all;
entity dff_g is
  generic (type t);
  port (clk : in std_logic; d : in t; q : out t);
end entity;
architecture rtl of dff_g is
  signal r : d'subtype;
begin
  process (clk) begin
    if rising_edge(clk) then r <= d; end if;
  end process;
  q <= r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity delay_line is
  generic (type elem_t; N : positive);
  port (clk : in std_logic; d : in elem_t; q : out elem_t);
end entity;
architecture rtl of delay_line is
  type chain_t is array (0 to N) of elem_t;
  signal chain : chain_t;
begin
  chain(0) <= d;
  g: for i in 1 to N generate
    u: entity work.dff_g generic map (t => elem_t) port map (clk, chain(i - 1), chain(i));
  end generate;
  q <= chain(N);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type pix_t is record r, g, b : unsigned(3 downto 0); end record;
  signal clk : std_logic := '0';
  signal d8, q8 : std_logic_vector(7 downto 0) := x"00";
  signal du, qu : unsigned(0 to 5);
  signal pi, po : pix_t;
  signal ii, io : integer := 0;
begin
  clk <= not clk after 5 ns when now < 100 ns;
  u8: entity work.dff_g generic map (t => std_logic_vector) port map (clk, d8, q8);
  uu: entity work.dff_g generic map (t => unsigned) port map (clk => clk, d => du, q => qu);
  up: entity work.delay_line generic map (elem_t => pix_t, N => 3) port map (clk, pi, po);
  ui: entity work.delay_line generic map (elem_t => integer, N => 2) port map (clk, ii, io);
  process
  begin
    d8 <= x"3C"; du <= "101011"; pi <= (x"1", x"2", x"3"); ii <= 7;
    wait for 12 ns;
    report "q8 " & to_hstring(q8) & " qu " & to_string(qu) & " qu'left " & integer'image(qu'left) & " io " & integer'image(io);
    pi <= (x"A", x"B", x"C"); ii <= 9;
    wait for 30 ns;
    report "po " & to_hstring(po.r) & to_hstring(po.g) & to_hstring(po.b) & " io " & integer'image(io);
    wait;
  end process;
end architecture;
