library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  component black_box is
    generic (W : positive := 2; INIT : std_logic := '1');
    port (clk : in std_logic; q : out std_logic_vector(W - 1 downto 0) := (others => INIT);
          done : out boolean; level : inout std_logic := 'H');
  end component;
  component spare_box is
    port (o : out natural := 9);
  end component;
  for s1 : spare_box use open;
  signal clk : std_logic := '0';
  signal q4 : std_logic_vector(3 downto 0) := "0000";
  signal wide : std_logic_vector(7 downto 0) := x"00";
  signal done : boolean := true;
  signal level : std_logic := '0';
  signal n : natural := 1;
  signal bus_line : std_logic := '0';
begin
  b1 : black_box generic map (W => 4, INIT => '0') port map (clk => clk, q => q4, done => done, level => level);
  b2 : black_box generic map (W => 3) port map (clk => clk, q => wide(6 downto 4), done => open, level => bus_line);
  s1 : spare_box port map (o => n);
  process
  begin
    wait for 1 ns;
    report "q4 " & to_string(q4) & " wide " & to_string(wide) & " done " & boolean'image(done)
      & " level " & std_logic'image(level) & " n " & integer'image(n) & " bus " & std_logic'image(bus_line);
    wait;
  end process;
end architecture;
