library ieee;
use ieee.std_logic_1164.all;
use work.i2c_pkg.all;

-- A byte-level I2C master: each request is a start, a byte written, a byte read or a stop. A bit takes
-- four quarters of QUARTER clock cycles; a slave holding the clock low stretches the third.
entity i2c_master is
  generic (QUARTER : positive := 5);
  port (
    clk : in    std_logic;
    rst : in    std_logic;
    req : in    i2c_req_t;
    rsp : out   i2c_rsp_t;
    scl : inout std_logic;
    sda : inout std_logic;
    stretches : out natural   -- clock quarters a slave held the clock low
  );
end entity;

architecture rtl of i2c_master is
  type state_t is (IDLE, START_BIT, DATA_BIT, STOP_BIT);
  signal state    : state_t := IDLE;
  signal quarter_n : natural range 0 to 3 := 0;
  signal div      : natural range 0 to QUARTER - 1 := 0;
  signal bit_n    : natural range 0 to 8 := 0;
  signal reading  : boolean := false;
  signal give_ack : boolean := false;
  signal sh       : byte_t := x"00";
  signal scl_low  : std_logic := '0';
  signal sda_low  : std_logic := '0';
  signal stretched : natural := 0;
begin
  scl <= open_drain(scl_low);
  sda <= open_drain(sda_low);
  stretches <= stretched;

  process (clk)
    variable tick : boolean;

    procedure finish is
    begin
      rsp.done <= '1';
      state    <= IDLE;
    end procedure;
  begin
    if rising_edge(clk) then
      rsp.done <= '0';
      if rst = '1' then
        state    <= IDLE;
        scl_low  <= '0';
        sda_low  <= '0';
        div      <= 0;
        rsp.data <= x"00";
        rsp.ack  <= false;
      elsif state = IDLE then
        div       <= 0;
        quarter_n <= 0;
        if req.valid = '1' then
          case req.cmd is
            when I2C_START => state <= START_BIT;
            when I2C_WRITE =>
              state   <= DATA_BIT;
              sh      <= req.data;
              reading <= false;
              bit_n   <= 8;
            when I2C_READ =>
              state    <= DATA_BIT;
              reading  <= true;
              give_ack <= req.ack;
              bit_n    <= 8;
            when I2C_STOP => state <= STOP_BIT;
          end case;
        end if;
      else
        tick := div = QUARTER - 1;
        -- The clock let go but still low: a slave stretches it.
        if quarter_n = 2 and level(scl) = '0' then
          tick := false;
          if div = QUARTER - 1 then
            stretched <= stretched + 1;
          end if;
        end if;
        if div = QUARTER - 1 then
          div <= 0;
        else
          div <= div + 1;
        end if;
        if tick then
          quarter_n <= (quarter_n + 1) mod 4;
          case state is
            when START_BIT =>
              case quarter_n is
                when 0 => sda_low <= '0';
                when 1 => scl_low <= '0';
                when 2 => sda_low <= '1';
                when 3 =>
                  scl_low <= '1';
                  finish;
              end case;
            when DATA_BIT =>
              case quarter_n is
                when 0 =>
                  if bit_n > 0 then
                    if reading then
                      sda_low <= '0';
                    else
                      sda_low <= not sh(7);
                    end if;
                  elsif reading and give_ack then
                    sda_low <= '1';
                  else
                    sda_low <= '0';
                  end if;
                when 1 => scl_low <= '0';
                when 2 =>
                  if bit_n > 0 then
                    sh <= sh(6 downto 0) & level(sda);
                  else
                    rsp.ack <= level(sda) = '0';
                  end if;
                when 3 =>
                  scl_low <= '1';
                  if bit_n = 0 then
                    rsp.data <= sh;
                    sda_low  <= '0';
                    finish;
                  else
                    bit_n <= bit_n - 1;
                  end if;
              end case;
            when STOP_BIT =>
              case quarter_n is
                when 0 => sda_low <= '1';
                when 1 => scl_low <= '0';
                when 2 => null;
                when 3 =>
                  sda_low <= '0';
                  finish;
              end case;
            when IDLE => null;
          end case;
        end if;
      end if;
    end if;
  end process;
end architecture;
