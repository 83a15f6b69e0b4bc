-- Instances of one architecture that differ in their generics, in the widths of their ports and in the
-- signals bound to them, and instances that differ in nothing but their place: each process reports what
-- its own instance sees.
library ieee;
use ieee.std_logic_1164.all;
entity cell is
  generic (W : positive; TAG : string; K : integer);
  port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
end entity cell;
architecture rtl of cell is
  constant LIMIT : integer := K * 2 + W;
  signal r : std_logic_vector(W - 1 downto 0) := (others => '0');
begin
  process (clk) is
    variable count : natural := K;
    variable acc : std_logic_vector(W - 1 downto 0) := (0 => '1', others => '0');
  begin
    if rising_edge(clk) then
      r <= d;
      count := count + 1;
      acc := acc xor d;
      report TAG & " W=" & integer'image(W) & " LIMIT=" & integer'image(LIMIT) & " d=" & to_string(d) &
             " count=" & integer'image(count) & " acc=" & to_string(acc);
    end if;
  end process;
  q <= r;
  assert K /= 2 report TAG & " sees K=2" severity note;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity sink is
  port (d : in std_logic_vector; seen : out natural);
end entity sink;
architecture rtl of sink is
begin
  process (d) is
  begin
    seen <= d'length;
    report "sink of " & integer'image(d'length) & " bits: " & to_string(d);
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity tb;
architecture bench of tb is
  signal clk : std_logic := '0';
  type nat_array is array (natural range <>) of natural;
  signal seen : nat_array(0 to 2);
  signal wide : std_logic_vector(5 downto 0) := "101100";
  signal narrow : std_logic_vector(1 downto 0) := "01";
begin
  widths : for k in 1 to 3 generate
    signal a, b : std_logic_vector(k downto 0) := (others => '1');
  begin
    u : entity work.cell generic map (W => k + 1, TAG => "w" & integer'image(k), K => k) port map (clk, a, b);
  end generate;
  same : for k in 0 to 2 generate
    signal a, b : std_logic_vector(3 downto 0);
  begin
    a <= std_logic_vector'("00" & std_logic'val(2 + k) & '1');
    u : entity work.cell generic map (W => 4, TAG => "same", K => 5 + k) port map (clk => clk, d => a, q => b);
  end generate;
  s0 : entity work.sink port map (d => wide, seen => seen(0));
  s1 : entity work.sink port map (d => narrow, seen => seen(1));
  s2 : entity work.sink port map (d => wide(3 downto 1), seen => seen(2));
  process is
  begin
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    report "seen " & integer'image(seen(0)) & " " & integer'image(seen(1)) & " " & integer'image(seen(2));
    wait;
  end process;
end architecture bench;
