library ieee;
use ieee.std_logic_1164.all;
use work.net_pkg.all;

entity net_top is
  generic (MAX_LEN : positive := 64);
  port (
    clk, rst : in std_logic;
    s_in     : in stream_t;
    result   : out result_t;
    counts   : out kind_counts_t;
    bad_crc  : out natural;
    short    : out natural);
end entity;

architecture struct of net_top is
  signal res : result_t;
begin
  parser : entity work.pkt_parser
    generic map (MAX_LEN => MAX_LEN)
    port map (clk => clk, rst => rst, s_in => s_in, result => res);
  stats : entity work.pkt_stats
    port map (clk => clk, rst => rst, result => res, counts => counts, bad_crc => bad_crc, short => short);
  result <= res;
end architecture;
