-- Shift registers of a generic length fed by concatenations: a slice and an element either way round,
-- and two whole registers joined into one twice as long, in three instances of different lengths.
library ieee;
use ieee.std_logic_1164.all;
entity shifter is
  generic (N : positive);
  port (clk, din : in std_logic;
        q_sr, q_w, q_v : out std_logic_vector(N - 1 downto 0);
        q_t : out std_logic_vector(2 * N - 1 downto 0));
end entity;
architecture rtl of shifter is
  signal sr : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal w : std_logic_vector(0 to N - 1) := (others => '0');
  signal v : std_logic_vector(0 to N - 1) := (others => '0');
  signal t : std_logic_vector(0 to 2 * N - 1) := (others => '0');
begin
  process (clk) begin
    if rising_edge(clk) then
      sr <= sr(N - 2 downto 0) & din;
      w <= w(1 to N - 1) & din;
      v <= din & v(0 to N - 2);
      t <= w & v;
    end if;
  end process;
  q_sr <= sr;
  q_w <= w;
  q_v <= v;
  q_t <= t;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal clk, din : std_logic := '0';
  signal sr3, w3, v3 : std_logic_vector(2 downto 0);
  signal t3 : std_logic_vector(5 downto 0);
  signal sr5, w5, v5 : std_logic_vector(4 downto 0);
  signal t5 : std_logic_vector(9 downto 0);
  signal sr2, w2, v2 : std_logic_vector(1 downto 0);
  signal t2 : std_logic_vector(3 downto 0);
begin
  a : entity work.shifter generic map (3) port map (clk, din, sr3, w3, v3, t3);
  b : entity work.shifter generic map (5) port map (clk, din, sr5, w5, v5, t5);
  c : entity work.shifter generic map (2) port map (clk, din, sr2, w2, v2, t2);
  process begin
    for i in 0 to 7 loop
      din <= '1' when i mod 3 /= 1 else '0';
      clk <= '1'; wait for 5 ns;
      report "N=2 " & to_string(sr2) & " " & to_string(w2) & " " & to_string(v2) & " " & to_string(t2);
      report "N=3 " & to_string(sr3) & " " & to_string(w3) & " " & to_string(v3) & " " & to_string(t3);
      report "N=5 " & to_string(sr5) & " " & to_string(w5) & " " & to_string(v5) & " " & to_string(t5);
      clk <= '0'; wait for 5 ns;
    end loop;
    wait;
  end process;
end architecture;
