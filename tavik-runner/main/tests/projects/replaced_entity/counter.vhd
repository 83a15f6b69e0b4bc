-- A counter that adds STEP on each rising edge of clk.
entity counter is
  generic (STEP : natural := 4);
  port (clk : in bit; q : out natural);
end entity counter;
