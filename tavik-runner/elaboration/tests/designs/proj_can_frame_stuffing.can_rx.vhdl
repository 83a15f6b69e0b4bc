library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.can_pkg.all;

-- Receives frames one bit per bit_tick: removes the stuff bits, flags a sixth equal bit as a stuff error,
-- checks the CRC and the recessive CRC delimiter, then waits for seven recessive bits before the next
-- start of frame.
entity can_rx is
  port (
    clk      : in  std_logic;
    bit_tick : in  std_logic;
    rx       : in  std_logic;
    frame    : out can_frame_t;
    valid    : out std_logic := '0';
    crc_ok   : out boolean := false;
    stuff_error : out std_logic := '0';
    form_error  : out std_logic := '0'
  );
end entity;

architecture rtl of can_rx is
  type state_t is (WAIT_IDLE, IDLE, RECEIVE, DELIMITER);
begin
  process (clk)
    variable state  : state_t := WAIT_IDLE;
    variable idle_n : natural := 0;
    variable bits   : std_logic_vector(0 to MAX_BITS - 1);
    variable n      : natural;
    variable len    : natural;
    variable run    : natural;
    variable last   : std_logic;
    variable f      : can_frame_t;
    variable crc, got : crc15_t;
    variable data_bits : natural;
  begin
    if rising_edge(clk) then
      valid       <= '0';
      stuff_error <= '0';
      form_error  <= '0';
      if bit_tick = '1' then
        case state is
          when WAIT_IDLE =>
            if rx = RECESSIVE then
              idle_n := idle_n + 1;
              if idle_n >= 7 then
                state := IDLE;
              end if;
            else
              idle_n := 0;
            end if;
          when IDLE =>
            if rx = DOMINANT then
              bits(0) := rx;
              n    := 1;
              len  := MAX_BITS;
              run  := 1;
              last := rx;
              state := RECEIVE;
            end if;
          when RECEIVE =>
            if run = 5 then
              -- this bit must be a stuff bit
              if rx = last then
                stuff_error <= '1';
                state  := WAIT_IDLE;
                idle_n := 0;
              else
                run  := 1;
                last := rx;
              end if;
            else
              if rx = last then
                run := run + 1;
              else
                run := 1;
              end if;
              last := rx;
              bits(n) := rx;
              n := n + 1;
              if n = 19 then
                f.id  := bits(1 to 11);
                f.rtr := bits(12);
                f.dlc := minimum(to_integer(unsigned(bits(15 to 18))), 8);
                data_bits := 8 * f.dlc;
                if f.rtr = '1' then
                  data_bits := 0;
                end if;
                len := 19 + data_bits + 15;
              end if;
              if n = len then
                f.data := (others => x"00");
                for k in 0 to data_bits - 1 loop
                  f.data(k / 8)(7 - k mod 8) := bits(19 + k);
                end loop;
                crc := (others => '0');
                for k in 0 to len - 16 loop
                  crc := crc15_step(crc, bits(k));
                end loop;
                got := bits(len - 15 to len - 1);
                -- A stuff bit may follow the last CRC bit.
                state := DELIMITER;
              end if;
            end if;
          when DELIMITER =>
            if run = 5 and rx /= last then
              run := 0;                  -- the stuff bit after the CRC
            else
              frame  <= f;
              crc_ok <= crc = got;
              valid  <= '1';
              if rx /= RECESSIVE then
                form_error <= '1';
              end if;
              state  := WAIT_IDLE;
              idle_n := 0;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;
