library common;
context common.common_ctx;
package comps_pkg is
  component adder is
    port (a, b : in word_t; y : out word_t);
  end component adder;
  component reg is
    port (clk : in std_ulogic; d : in word_t; q : out word_t);
  end component reg;
end package comps_pkg;
