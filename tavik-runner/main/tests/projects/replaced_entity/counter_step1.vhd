-- The counter of counter.vhd moved to a file of its own, with a step of 1 by default.
entity counter is
  generic (STEP : natural := 1);
  port (clk : in bit; q : out natural);
end entity counter;
