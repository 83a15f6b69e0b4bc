library ieee;
use ieee.std_logic_1164.all;
use work.crc32_pkg.all;

-- Runs a CRC-32 over the bytes of a packet, from `sop` to `eop`; `good` tells whether the last four bytes
-- (the CRC sent least significant byte first) leave the residue 16#DEBB20E3#.
entity crc_checker is
  port (clk : in std_ulogic; valid : in std_ulogic; sop : in std_ulogic; eop : in std_ulogic;
        data : in byte_t; done : out std_ulogic; good : out std_ulogic; crc : out crc_t);
end entity crc_checker;

architecture rtl of crc_checker is
  signal running : crc_t := CRC_INIT;
begin
  process (clk)
    variable c : crc_t;
  begin
    if rising_edge(clk) then
      done <= '0';
      if valid = '1' then
        c := running when sop = '0' else CRC_INIT;
        c := crc32_update(c, data);
        running <= c;
        if eop = '1' then
          done <= '1';
          good <= '1' when c = x"DEBB20E3" else '0';
          crc <= c;
        end if;
      end if;
    end if;
  end process;
end architecture rtl;
