library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library net_lib;
use net_lib.crc32_pkg.all;
use net_lib.eth_pkg.all;

-- Receives frames: finds the start delimiter after at least MIN_PREAMBLE preamble bytes, runs the check
-- over the rest, and at the end of the frame tells its header, its length and whether the check holds.
entity fcs_checker is
  generic (MIN_PREAMBLE : positive := 5);
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    rx_data  : in  byte_t;
    rx_valid : in  std_logic;
    info     : out frame_info_t
  );
end entity;

architecture rtl of fcs_checker is
  type state_t is (HUNT, FRAME_BODY, DROP);
  signal state    : state_t := HUNT;
  signal preamble : natural range 0 to 15 := 0;
  signal count    : natural range 0 to 2047 := 0;
  signal crc      : crc_t := CRC_INIT;
  signal hdr_sh   : std_logic_vector(111 downto 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      info.valid <= '0';
      if rst = '1' then
        state    <= HUNT;
        preamble <= 0;
      else
        case state is
          when HUNT =>
            if rx_valid = '1' then
              if rx_data = PREAMBLE_BYTE then
                preamble <= minimum(preamble + 1, 15);
              elsif rx_data = SFD_BYTE and preamble >= MIN_PREAMBLE then
                state <= FRAME_BODY;
                count <= 0;
                crc   <= CRC_INIT;
              else
                state <= DROP;
              end if;
            else
              preamble <= 0;
            end if;
          when FRAME_BODY =>
            if rx_valid = '1' then
              crc   <= crc_update(crc, rx_data);
              count <= count + 1;
              if count < HEADER_LEN then
                hdr_sh <= hdr_sh(103 downto 0) & rx_data;
              end if;
            else
              info.valid            <= '1';
              info.fcs_ok           <= crc = CRC_RESIDUE;
              info.length           <= count;
              info.header.dst       <= hdr_sh(111 downto 64);
              info.header.src       <= hdr_sh(63 downto 16);
              info.header.ethertype <= hdr_sh(15 downto 0);
              state                 <= HUNT;
              preamble              <= 0;
            end if;
          when DROP =>
            if rx_valid = '0' then
              state    <= HUNT;
              preamble <= 0;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;
