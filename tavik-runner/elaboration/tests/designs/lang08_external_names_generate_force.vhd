library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity counter is
  generic (W : positive := 8);
  port (clk : in std_logic; q : out unsigned(W - 1 downto 0));
end entity;
architecture rtl of counter is
  signal cnt : unsigned(W - 1 downto 0) := (others => '0');
  constant LIMIT : natural := 2 ** W - 1;
begin
  process (clk) begin
    if rising_edge(clk) then cnt <= cnt + 1; end if;
  end process;
  q <= cnt;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal q : unsigned(3 downto 0);
begin
  clk <= not clk after 5 ns when now < 100 ns;
  g: for i in 0 to 0 generate
    dut: entity work.counter generic map (W => 4) port map (clk, q);
  end generate;
  process
    alias cnt is <<signal .tb.g(0).dut.cnt : unsigned(3 downto 0)>>;
    alias lim is <<constant .tb.g(0).dut.LIMIT : natural>>;
  begin
    wait for 32 ns;
    report "cnt " & to_string(cnt) & " q " & to_string(q) & " lim " & integer'image(lim);
    cnt <= force x"A";
    wait for 1 ns;
    report "forced q " & to_string(q);
    wait for 20 ns;
    report "still q " & to_string(q);
    cnt <= release;
    wait for 10 ns;
    report "released q " & to_string(q);
    wait;
  end process;
  b: block
    alias rel is <<signal ^.g(0).dut.q : unsigned(3 downto 0)>>;
  begin
    process begin wait for 15 ns; report "rel " & to_string(rel); wait; end process;
  end block;
end architecture;
