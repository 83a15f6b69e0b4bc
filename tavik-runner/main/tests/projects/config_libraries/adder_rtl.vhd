library common;
context common.common_ctx;
architecture rtl of adder is
begin
  y <= std_ulogic_vector(unsigned(a) + unsigned(b));
end architecture rtl;
