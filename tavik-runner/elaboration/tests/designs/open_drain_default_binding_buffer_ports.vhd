library ieee;
use ieee.std_logic_1164.all;

-- An open-drain device on a bidirectional line.
entity od_device is
  generic (NAME : string; SEND : std_logic_vector; LATE : time := 0 ns);
  port (sda : inout std_logic; clk : in std_logic := '0'; got : buffer std_logic_vector(SEND'range));
end entity;

architecture behav of od_device is
begin
  process
  begin
    sda <= 'Z';
    for i in SEND'range loop
      wait until falling_edge(clk);
      sda <= '0' when SEND(i) = '0' else 'Z';
      wait until rising_edge(clk);
      got(i) <= to_x01(sda);
    end loop;
    wait until falling_edge(clk);
    sda <= 'Z';
    wait for LATE;
    report NAME & " sent " & to_string(SEND) & " and saw " & to_string(got);
    wait;
  end process;
end architecture;

architecture silent of od_device is
begin
  sda <= 'Z';
  got <= (others => '0');
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  component od_device is
    generic (NAME : string := "anon"; SEND : std_logic_vector := "1111"; LATE : time := 0 ns);
    port (sda : inout std_logic; clk : in std_logic := '0'; got : buffer std_logic_vector(SEND'range));
  end component;
  signal sda : std_logic;
  signal clk : std_logic := '1';
  signal g1, g2 : std_logic_vector(0 to 5);
  signal g3 : std_logic_vector(3 downto 0);
  signal g4 : std_logic_vector(1 to 4);
  signal edges : natural := 0;
  for u4 : od_device use entity work.od_device(silent);
  for u1, u2 : od_device use entity work.od_device(behav);
begin
  sda <= 'H';
  clk <= not clk after 5 ns when now < 100 ns;

  u1 : od_device generic map ("u1", "101101") port map (sda, clk, g1);
  u2 : od_device generic map (NAME => "u2", SEND => "110111", LATE => 1 ns) port map (sda => sda, clk => clk, got => g2);
  u3 : od_device generic map (SEND => "1110") port map (sda, clk, got => g3);
  u4 : od_device port map (sda => sda, got => g4);

  count : process (sda'transaction)
  begin
    edges <= edges + 1;
  end process;

  final : process
  begin
    wait for 120 ns;
    report "line " & std_logic'image(sda) & ", transactions " & integer'image(edges)
      & ", quiet for 20 ns " & boolean'image(sda'quiet(20 ns)) & ", g3 " & to_string(g3) & ", g4 " & to_string(g4);
    wait;
  end process;
end architecture;
