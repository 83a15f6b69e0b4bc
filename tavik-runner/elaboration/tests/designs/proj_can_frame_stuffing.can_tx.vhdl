library ieee;
use ieee.std_logic_1164.all;
use work.can_pkg.all;

-- Sends a frame one bit per bit_tick: the stuffed bits up to the CRC, then the CRC delimiter, the
-- acknowledge slot and delimiter (recessive) and seven recessive end-of-frame bits.
entity can_tx is
  port (
    clk      : in  std_logic;
    bit_tick : in  std_logic;
    start    : in  std_logic;
    frame    : in  can_frame_t;
    tx       : out std_logic := RECESSIVE;
    busy     : out std_logic := '0';
    stuffed  : out natural := 0    -- stuff bits of the last frame
  );
end entity;

architecture rtl of can_tx is
begin
  process (clk)
    variable f        : can_frame_t;
    variable crc      : crc15_t;
    variable n        : natural;
    variable run      : natural;
    variable last     : std_logic;
    variable tail     : natural;
    variable stuffing : boolean := false;
    variable sending  : boolean := false;
    variable nstuff   : natural;
    variable b        : std_logic;
  begin
    if rising_edge(clk) then
      if not sending and start = '1' then
        f := frame;
        crc := frame_crc(frame);
        n := 0;
        run := 0;
        tail := 0;
        nstuff := 0;
        sending := true;
        busy <= '1';
      elsif sending and bit_tick = '1' then
        if n < unstuffed_length(f) then
          if run = 5 then
            -- a stuff bit, the complement of the last five
            b := not last;
            nstuff := nstuff + 1;
            run := 1;
          else
            b := frame_bit(f, crc, n);
            if n > 0 and b = last then
              run := run + 1;
            else
              run := 1;
            end if;
            n := n + 1;
          end if;
          last := b;
          tx <= b;
        elsif run = 5 and tail = 0 then
          -- a stuff bit after the last CRC bit
          tx <= not last;
          nstuff := nstuff + 1;
          run := 0;
        elsif tail < 10 then
          tx <= RECESSIVE;
          tail := tail + 1;
        else
          sending := false;
          busy    <= '0';
          stuffed <= nstuff;
        end if;
      end if;
    end if;
  end process;
end architecture;
