library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity shreg is
  generic (
    W    : positive := 4;
    INIT : std_logic_vector(W - 1 downto 0) := (others => '1');
    DLY  : time := W * 1 ns;
    TAPS : integer_vector(1 to W / 2) := (others => W - 1)
  );
  port (clk, din : in std_logic; q : out std_logic_vector(W - 1 downto 0));
end entity;

architecture rtl of shreg is
  signal r : std_logic_vector(INIT'range) := INIT;
begin
  q <= r after DLY;
  process (clk) begin
    if rising_edge(clk) then r <= r(W - 2 downto 0) & din; end if;
  end process;
  process begin
    report "W=" & integer'image(W) & " INIT=" & to_string(INIT) & " INIT'left=" & integer'image(INIT'left)
      & " DLY=" & time'image(DLY) & " TAPS'high=" & integer'image(TAPS'high) & " TAPS(1)=" & integer'image(TAPS(1));
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
  generic (W : positive := 6; INIT : std_logic_vector(W - 1 downto 0) := "101010");
end entity;

architecture sim of tb is
  signal clk, din : std_logic := '0';
  signal q4 : std_logic_vector(3 downto 0);
  signal q6 : std_logic_vector(W - 1 downto 0);
  signal q8 : std_logic_vector(7 downto 0);
begin
  u4 : entity work.shreg port map (clk, din, q4);
  u6 : entity work.shreg generic map (W => W, INIT => INIT, DLY => 0 ns) port map (clk, din, q6);
  u8 : entity work.shreg generic map (W => 8, INIT => (7 => '1', 0 => '1', others => '0'), TAPS => (2, 3, 4, 5))
    port map (clk => clk, din => din, q => q8);
  process begin
    wait for 10 ns;
    report "q4=" & to_string(q4) & " q6=" & to_string(q6) & " q8=" & to_string(q8);
    din <= '1';
    clk <= '1'; wait for 10 ns; clk <= '0'; wait for 10 ns;
    din <= '0';
    clk <= '1'; wait for 10 ns; clk <= '0'; wait for 10 ns;
    report "q4=" & to_string(q4) & " q6=" & to_string(q6) & " q8=" & to_string(q8);
    wait;
  end process;
end architecture;
