library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library i2c_core;
use i2c_core.i2c_pkg.all;

-- A small serial EEPROM: a write sets the word pointer with its first byte and writes the next ones; a
-- read returns bytes from the pointer on; the pointer wraps. With STRETCH above zero the model holds the
-- clock low that long after each byte written.
entity i2c_eeprom_model is
  generic (
    ADDRESS : i2c_addr_t;
    SIZE    : positive := 16;
    STRETCH : time     := 0 ns
  );
  port (
    scl    : inout std_logic;
    sda    : inout std_logic;
    writes : out   natural := 0;
    reads  : out   natural := 0
  );
end entity;

architecture behav of i2c_eeprom_model is
  type state_t is (IDLE, ADDR, ADDR_ACK, WDATA, WDATA_ACK, RDATA, RDATA_ACK);
  type mem_t is array (0 to SIZE - 1) of byte_t;

  function init_mem return mem_t is
    variable m : mem_t;
  begin
    for i in m'range loop
      m(i) := std_logic_vector(to_unsigned((i * 17 + 3) mod 256, 8));
    end loop;
    return m;
  end function;

  signal sda_low   : std_logic := '0';
  signal scl_hold  : boolean   := false;
  signal stretch_n : natural   := 0;
begin
  sda <= open_drain(sda_low);
  scl <= '0' when scl_hold else 'Z';

  stretcher : process
  begin
    wait on stretch_n;
    scl_hold <= true;
    wait for STRETCH;
    scl_hold <= false;
  end process;

  protocol : process (scl, sda)
    variable state    : state_t := IDLE;
    variable mem      : mem_t   := init_mem;
    variable sh       : byte_t;
    variable cnt      : natural;
    variable ptr      : natural range 0 to SIZE - 1 := 0;
    variable first    : boolean;
    variable read_dir : boolean;
    variable nw, nr   : natural := 0;
    variable scl_rise, scl_fall : boolean;
  begin
    scl_rise := scl'event and level(scl) = '1' and level(scl'last_value) = '0';
    scl_fall := scl'event and level(scl) = '0' and level(scl'last_value) = '1';
    if sda'event and not scl'event and level(scl) = '1' and level(sda) /= level(sda'last_value) then
      if level(sda) = '0' then
        state := ADDR;          -- start, or repeated start
        cnt   := 0;
      else
        state := IDLE;          -- stop
      end if;
      sda_low <= '0';
    elsif scl_rise then
      case state is
        when ADDR | WDATA =>
          sh  := sh(6 downto 0) & level(sda);
          cnt := cnt + 1;
        when RDATA =>
          cnt := cnt + 1;
        when RDATA_ACK =>
          if level(sda) = '1' then
            state := IDLE;      -- the master ends the read
          end if;
        when others => null;
      end case;
    elsif scl_fall then
      case state is
        when ADDR =>
          if cnt = 8 then
            if sh(7 downto 1) = ADDRESS then
              read_dir := sh(0) = '1';
              sda_low  <= '1';
              state    := ADDR_ACK;
            else
              state := IDLE;
            end if;
          end if;
        when ADDR_ACK =>
          cnt := 0;
          if read_dir then
            sh      := mem(ptr);
            sda_low <= not sh(7);
            state   := RDATA;
          else
            sda_low <= '0';
            first   := true;
            state   := WDATA;
          end if;
        when WDATA =>
          if cnt = 8 then
            if first then
              ptr   := to_integer(unsigned(sh)) mod SIZE;
              first := false;
            else
              mem(ptr) := sh;
              ptr      := (ptr + 1) mod SIZE;
              nw       := nw + 1;
              writes   <= nw;
            end if;
            sda_low <= '1';
            state   := WDATA_ACK;
          end if;
        when WDATA_ACK =>
          sda_low <= '0';
          cnt     := 0;
          state   := WDATA;
          if STRETCH > 0 ns then
            stretch_n <= stretch_n + 1;
          end if;
        when RDATA =>
          if cnt = 8 then
            sda_low <= '0';
            ptr     := (ptr + 1) mod SIZE;
            nr      := nr + 1;
            reads   <= nr;
            state   := RDATA_ACK;
          else
            sda_low <= not sh(7 - cnt);
          end if;
        when RDATA_ACK =>
          sh      := mem(ptr);
          cnt     := 0;
          sda_low <= not sh(7);
          state   := RDATA;
        when IDLE => sda_low <= '0';
      end case;
    end if;
  end process;
end architecture;
