library common;
context common.common_ctx;
library rtl;
use rtl.comps_pkg.all;
entity acc is
  port (clk : in std_ulogic; d : in word_t; total : out word_t);
end entity acc;
architecture struct of acc is
  signal sum, q : word_t;
begin
  add : adder port map (a => d, b => q, y => sum);
  r : reg port map (clk => clk, d => sum, q => q);
  total <= q;
end architecture struct;
