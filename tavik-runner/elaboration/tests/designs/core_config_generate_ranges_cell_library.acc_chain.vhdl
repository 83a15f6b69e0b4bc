library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dsp_comps.all;

-- N stages, each adding its input to the running sum and registering it; the sum widens by
-- log2ceil(N) bits so that it cannot overflow
entity acc_chain is
  generic (
    N      : positive := 4;
    IN_W   : positive := 8;
    SUM_W  : positive := max(IN_W + log2ceil(N), 4));
  port (
    clk, rst : in std_logic;
    x        : in std_logic_vector(N * IN_W - 1 downto 0);
    sum      : out std_logic_vector(SUM_W - 1 downto 0));
end entity;

architecture rtl of acc_chain is
  type sum_array_t is array (0 to N) of std_logic_vector(SUM_W - 1 downto 0);
  signal part : sum_array_t;
begin
  part(0) <= (others => '0');

  g_stage : for i in 0 to N - 1 generate
    signal addend, s : std_logic_vector(SUM_W - 1 downto 0);
  begin
    addend <= std_logic_vector(resize(unsigned(x((i + 1) * IN_W - 1 downto i * IN_W)), SUM_W));
    u_add : adder
      generic map (W => SUM_W)
      port map (a => part(i), b => addend, cin => '0', s => s, cout => open);
    g_reg : if registered: i mod 2 = 1 or i = N - 1 generate
      u_reg : reg_n
        generic map (W => SUM_W)
        port map (clk => clk, rst => rst, en => '1', d => s, q => part(i + 1));
    else combinational: generate
      part(i + 1) <= s;
    end generate;
  end generate;

  sum <= part(N);
end architecture;
