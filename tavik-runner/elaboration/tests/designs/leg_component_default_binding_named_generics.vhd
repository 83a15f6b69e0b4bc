library ieee;
use ieee.std_logic_1164.all;

entity shreg is
  generic (
    depth : integer := 4;
    init  : std_logic := '0'
  );
  port (
    dout : out std_logic;
    din  : in  std_logic;
    clk  : in  std_logic
  );
end entity;

architecture rtl of shreg is
  signal r : std_logic_vector(depth - 1 downto 0) := (others => init);
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      r <= r(depth - 2 downto 0) & din;
    end if;
  end process;
  dout <= r(depth - 1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  component shreg
    generic (depth : integer := 4; init : std_logic := '0');
    port (clk : in std_logic; din : in std_logic; dout : out std_logic);
  end component;
  signal clk : std_logic := '0';
  signal din : std_logic := '0';
  signal q3, q5 : std_logic;
begin
  a3 : shreg generic map (depth => 3) port map (clk, din, q3);
  a5 : shreg generic map (5, '1') port map (clk => clk, din => din, dout => q5);

  process
  begin
    din <= '1';
    for i in 1 to 8 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      din <= '0';
      wait for 5 ns;
      report "clock " & integer'image(i) & " q3=" & std_logic'image(q3) & " q5=" & std_logic'image(q5);
    end loop;
    wait;
  end process;
end architecture;
