library common;
context common.common_ctx;
entity adder is
  port (a, b : in word_t; y : out word_t);
end entity adder;
