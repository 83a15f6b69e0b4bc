-- External names of ports (in, out, open, fed by an expression) and generics of nested instances.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity stage is
  generic (WIDTH : positive := 4; GAIN : integer := 1);
  port (clk : in std_logic; din : in unsigned(WIDTH-1 downto 0); dout : out unsigned(WIDTH-1 downto 0);
        valid : out std_logic);
end entity;
architecture rtl of stage is
begin
  process (clk) begin
    if rising_edge(clk) then
      dout <= resize(din * to_unsigned(GAIN, WIDTH), WIDTH);
      valid <= '1';
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity top is
  port (clk : in std_logic; x : in unsigned(7 downto 0); y : out unsigned(7 downto 0));
end entity;
architecture rtl of top is
  signal mid : unsigned(7 downto 0);
begin
  s1 : entity work.stage generic map (WIDTH => 8, GAIN => 3) port map (clk, x, mid, open);
  s2 : entity work.stage generic map (WIDTH => 8, GAIN => 2) port map (clk => clk, din => mid + 1, dout => y, valid => open);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal x, y : unsigned(7 downto 0) := (others => '0');
begin
  dut : entity work.top port map (clk, x, y);
  clk <= not clk after 5 ns when now < 200 ns;
  process
    alias s1_dout is <<signal .tb.dut.s1.dout : unsigned(7 downto 0)>>;
    alias s2_din is <<signal .tb.dut.s2.din : unsigned(7 downto 0)>>;
    alias s2_valid is <<signal .tb.dut.s2.valid : std_logic>>;
    alias top_x is <<signal .tb.dut.x : unsigned(7 downto 0)>>;
    constant g1 : integer := <<constant .tb.dut.s1.GAIN : integer>>;
    constant g2 : integer := <<constant .tb.dut.s2.GAIN : integer>>;
  begin
    x <= to_unsigned(5, 8);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "s1.dout=" & integer'image(to_integer(s1_dout)) & " s2.din=" & integer'image(to_integer(s2_din))
      & " valid=" & std_logic'image(s2_valid) & " x=" & integer'image(to_integer(top_x))
      & " y=" & integer'image(to_integer(y)) & " gains=" & integer'image(g1) & "," & integer'image(g2);
    wait;
  end process;
end architecture;
