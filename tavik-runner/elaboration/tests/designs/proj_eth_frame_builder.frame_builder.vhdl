library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library net_lib;
use net_lib.crc32_pkg.all;
use net_lib.eth_pkg.all;

-- Sends a frame: preamble, start delimiter, the header taken at start, the payload streamed in, zero
-- padding up to the minimum size, the check sequence, then the inter-frame gap.
entity frame_builder is
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    start    : in  std_logic;
    header   : in  eth_header_t;
    pl_data  : in  byte_t;
    pl_valid : in  std_logic;
    pl_last  : in  std_logic;
    pl_ready : out std_logic;
    tx_data  : out byte_t;
    tx_valid : out std_logic;
    tx_sof   : out std_logic;
    tx_eof   : out std_logic;
    busy     : out std_logic
  );
end entity;

architecture rtl of frame_builder is
  type state_t is (IDLE, PREAMBLE, SFD, HDR, PAYLOAD, PAD, FCS, IFG);
  signal state : state_t := IDLE;
  signal cnt   : natural range 0 to 2047 := 0;
  signal crc   : crc_t := CRC_INIT;
  signal hdr_r : eth_header_t;
begin
  pl_ready <= '1' when state = PAYLOAD else '0';
  busy     <= '0' when state = IDLE else '1';

  process (clk)
    variable check : crc_t;

    procedure send(b : byte_t; add_crc : boolean) is
    begin
      tx_data  <= b;
      tx_valid <= '1';
      if add_crc then
        crc <= crc_update(crc, b);
      end if;
    end procedure;
  begin
    if rising_edge(clk) then
      tx_valid <= '0';
      tx_sof   <= '0';
      tx_eof   <= '0';
      if rst = '1' then
        state <= IDLE;
        cnt   <= 0;
      else
        case state is
          when IDLE =>
            if start = '1' then
              hdr_r <= header;
              state <= PREAMBLE;
              cnt   <= 0;
            end if;
          when PREAMBLE =>
            send(PREAMBLE_BYTE, false);
            if cnt = 0 then
              tx_sof <= '1';
            end if;
            if cnt = PREAMBLE_LEN - 1 then
              state <= SFD;
            else
              cnt <= cnt + 1;
            end if;
          when SFD =>
            send(SFD_BYTE, false);
            crc   <= CRC_INIT;
            cnt   <= 0;
            state <= HDR;
          when HDR =>
            send(header_byte(hdr_r, cnt), true);
            if cnt = HEADER_LEN - 1 then
              state <= PAYLOAD;
              cnt   <= 0;
            else
              cnt <= cnt + 1;
            end if;
          when PAYLOAD =>
            if pl_valid = '1' then
              send(pl_data, true);
              cnt <= cnt + 1;
              if pl_last = '1' then
                if cnt + 1 < MIN_PAYLOAD then
                  state <= PAD;
                else
                  state <= FCS;
                  cnt   <= 0;
                end if;
              end if;
            end if;
          when PAD =>
            send(x"00", true);
            if cnt + 1 = MIN_PAYLOAD then
              state <= FCS;
              cnt   <= 0;
            else
              cnt <= cnt + 1;
            end if;
          when FCS =>
            check := not crc;
            send(check(8 * cnt + 7 downto 8 * cnt), false);
            if cnt = 3 then
              tx_eof <= '1';
              state  <= IFG;
              cnt    <= 0;
            else
              cnt <= cnt + 1;
            end if;
          when IFG =>
            if cnt = IFG_LEN - 1 then
              state <= IDLE;
            else
              cnt <= cnt + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;
