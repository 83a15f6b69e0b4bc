library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library util;
use util.util_pkg.all;
use util.crc_pkg.all;
use work.net_pkg.all;

-- Parses type, length, payload and a four-byte CRC sent low byte first.
entity pkt_parser is
  generic (MAX_LEN : positive := 64);
  port (
    clk, rst : in std_logic;
    s_in     : in stream_t;
    result   : out result_t);
end entity;

architecture rtl of pkt_parser is
  type state_t is (S_KIND, S_LEN, S_PAYLOAD, S_CRC, S_DROP);
  signal state : state_t := S_KIND;
  signal crc   : crc32_t := CRC32_INIT;
  signal rx_crc : crc32_t := (others => '0');
  signal count : natural range 0 to 255 := 0;
  signal cur   : result_t := RESULT_NONE;
begin
  process (clk)
    variable next_crc : crc32_t;
    variable r : result_t;
  begin
    if rising_edge(clk) then
      result.strobe <= '0';
      if rst = '1' then
        state <= S_KIND;
        crc <= CRC32_INIT;
        count <= 0;
      elsif s_in.valid = '1' then
        next_crc := crc32_update(crc, s_in.data);
        case state is
          when S_KIND =>
            cur <= RESULT_NONE;
            cur.kind <= decode_kind(s_in.data);
            crc <= next_crc;
            state <= S_LEN;
            if s_in.last = '1' then
              r := RESULT_NONE;
              r.short := true;
              r.strobe := '1';
              result <= r;
              state <= S_KIND;
              crc <= CRC32_INIT;
            end if;
          when S_LEN =>
            cur.len <= to_integer(unsigned(s_in.data));
            crc <= next_crc;
            count <= 0;
            if to_integer(unsigned(s_in.data)) > MAX_LEN then
              state <= S_DROP;
            elsif to_integer(unsigned(s_in.data)) = 0 then
              state <= S_CRC;
            else
              state <= S_PAYLOAD;
            end if;
          when S_PAYLOAD =>
            cur.sum <= (cur.sum + to_integer(unsigned(s_in.data))) mod 65536;
            crc <= next_crc;
            if count = cur.len - 1 then
              count <= 0;
              state <= S_CRC;
            else
              count <= count + 1;
            end if;
          when S_CRC =>
            rx_crc <= s_in.data & rx_crc(31 downto 8);
            if count = 3 then
              r := cur;
              r.crc_ok := (s_in.data & rx_crc(31 downto 8)) = not crc;
              r.strobe := '1';
              result <= r;
              state <= S_KIND;
              crc <= CRC32_INIT;
              count <= 0;
            else
              count <= count + 1;
            end if;
          when S_DROP =>
            if s_in.last = '1' then
              r := cur;
              r.short := true;
              r.strobe := '1';
              result <= r;
              state <= S_KIND;
              crc <= CRC32_INIT;
            end if;
        end case;
        if s_in.last = '1' and state /= S_CRC and state /= S_DROP and state /= S_KIND then
          r := cur;
          r.short := true;
          r.strobe := '1';
          result <= r;
          state <= S_KIND;
          crc <= CRC32_INIT;
        end if;
      end if;
    end if;
  end process;
end architecture;
