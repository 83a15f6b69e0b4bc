use work.consts_pkg.all;
entity gen is
  port (clk : in bit; value : out natural);
end entity gen;
