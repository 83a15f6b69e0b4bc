-- The counter with its output renamed, which its architecture and the bench do not know.
entity counter is
  generic (STEP : natural := 1);
  port (clk : in bit; count : out natural);
end entity counter;
