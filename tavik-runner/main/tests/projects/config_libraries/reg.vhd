library common;
context common.common_ctx;
entity reg is
  port (clk : in std_ulogic; d : in word_t; q : out word_t);
end entity reg;
architecture rtl of reg is
begin
  q <= ZERO_WORD when now = 0 ns else d when rising_edge(clk);
end architecture rtl;
