library ieee;
use ieee.std_logic_1164.all;
use work.net_pkg.all;

entity pkt_stats is
  port (
    clk, rst : in std_logic;
    result   : in result_t;
    counts   : out kind_counts_t;
    bad_crc  : out natural;
    short    : out natural);
end entity;

architecture rtl of pkt_stats is
begin
  process (clk)
    variable c : kind_counts_t := (others => 0);
    variable b, s : natural := 0;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        c := (others => 0);
        b := 0;
        s := 0;
      elsif result.strobe = '1' then
        if result.short then
          s := s + 1;
        elsif not result.crc_ok then
          b := b + 1;
        else
          c(result.kind) := c(result.kind) + 1;
        end if;
      end if;
      counts <= c;
      bad_crc <= b;
      short <= s;
    end if;
  end process;
end architecture;
