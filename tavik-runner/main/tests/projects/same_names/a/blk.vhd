use work.defs.all;
entity blk is
  port (x : in integer; y : out integer);
end entity blk;
architecture rtl of blk is
begin
  y <= x + K;
end architecture rtl;
