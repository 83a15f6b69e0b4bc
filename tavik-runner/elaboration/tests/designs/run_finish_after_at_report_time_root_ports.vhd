library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
  generic (N : positive := 4);
  port (
    clk_in : in std_logic := '0';
    rst    : in std_logic;
    din    : in std_logic_vector(N - 1 downto 0) := (others => '1');
    dout   : out std_logic_vector(N - 1 downto 0);
    bidir  : inout std_logic := 'Z';
    cnt    : buffer unsigned(N - 1 downto 0) := (others => '0'));
end entity;
architecture rtl of tb is
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns when now < 100 ns;
  process (clk)
  begin
    if rising_edge(clk) then
      cnt <= cnt + 1;
    end if;
  end process;
  dout <= din xor std_logic_vector(cnt);
  process
  begin
    wait for 42 ns;
    report "rst=" & std_logic'image(rst) & " din=" & to_string(din) & " dout=" & to_string(dout)
      & " bidir=" & std_logic'image(bidir) & " cnt=" & to_string(cnt) & " clk_in=" & std_logic'image(clk_in);
    wait;
  end process;
end architecture;
