-- An I2C controller (start, stop, repeated start, byte write and read with ACK/NACK) on an open-drain
-- bus with weak pull-ups ('H'), two EEPROM-like target models at different addresses, one of which
-- stretches the clock; the test bench writes, reads back with a repeated start and probes an absent address.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity i2c_controller is
  generic (QUARTER : positive := 5);
  port (
    clk, rst : in std_logic;
    -- Commands: 0 idle, 1 start, 2 write byte, 3 read byte with ACK, 4 read byte with NACK, 5 stop.
    cmd : in natural range 0 to 5;
    cmd_valid : in std_logic;
    wdata : in std_logic_vector(7 downto 0);
    rdata : out std_logic_vector(7 downto 0);
    ack_received : out std_logic;
    busy : out std_logic;
    scl, sda : inout std_logic);
end entity;

architecture rtl of i2c_controller is
  signal scl_low, sda_low : boolean := false;
  signal phase : natural range 0 to 3 := 0;
  signal tick_count : natural range 0 to QUARTER - 1 := 0;
  signal active_cmd : natural range 0 to 5 := 0;
  signal bit_index : natural range 0 to 8 := 0;
  signal shreg : std_logic_vector(7 downto 0);
  signal running : boolean := false;
begin
  scl <= '0' when scl_low else 'Z';
  sda <= '0' when sda_low else 'Z';
  busy <= '1' when running else '0';

  process (clk)
    variable tx_bit : std_logic;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        scl_low <= false;
        sda_low <= false;
        running <= false;
        phase <= 0;
      elsif not running then
        if cmd_valid = '1' and cmd /= 0 then
          active_cmd <= cmd;
          running <= true;
          phase <= 0;
          tick_count <= 0;
          bit_index <= 0;
          shreg <= wdata;
        end if;
      elsif tick_count /= QUARTER - 1 then
        tick_count <= tick_count + 1;
      elsif phase = 2 and to_x01(scl) = '0' then
        -- The target stretches the clock: wait while it holds SCL low.
        null;
      else
        tick_count <= 0;
        phase <= (phase + 1) mod 4;
        case active_cmd is
          when 1 =>
            case phase is
              when 0 => sda_low <= false; scl_low <= false;
              when 1 => sda_low <= true;
              when 2 => null;
              when 3 => scl_low <= true; running <= false;
            end case;
          when 5 =>
            case phase is
              when 0 => sda_low <= true; scl_low <= true;
              when 1 => scl_low <= false;
              when 2 => null;
              when 3 => sda_low <= false; running <= false;
            end case;
          when 2 | 3 | 4 =>
            case phase is
              when 0 =>
                if bit_index < 8 then
                  tx_bit := shreg(7) when active_cmd = 2 else '1';
                elsif active_cmd = 3 then
                  tx_bit := '0';
                else
                  tx_bit := '1';
                end if;
                sda_low <= tx_bit = '0';
              when 1 => scl_low <= false;
              when 2 =>
                if bit_index < 8 then
                  shreg <= shreg(6 downto 0) & to_x01(sda);
                elsif active_cmd = 2 then
                  ack_received <= not to_x01(sda);
                end if;
              when 3 =>
                scl_low <= true;
                if bit_index = 8 then
                  running <= false;
                  if active_cmd /= 2 then
                    rdata <= shreg;
                  end if;
                  sda_low <= false;
                else
                  bit_index <= bit_index + 1;
                end if;
            end case;
          when others =>
            running <= false;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity i2c_eeprom_model is
  generic (ADDRESS : std_logic_vector(6 downto 0); STRETCH : time := 0 ns; NAME : string);
  port (scl, sda : inout std_logic);
end entity;

architecture behav of i2c_eeprom_model is
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
  signal sda_low, scl_low : boolean := false;
  signal start_seen, stop_seen : boolean := false;
begin
  sda <= '0' when sda_low else 'Z';
  scl <= '0' when scl_low else 'Z';

  conditions : process (sda)
  begin
    if to_x01(scl) = '1' then
      if falling_edge(sda) then
        start_seen <= not start_seen;
      elsif rising_edge(sda) then
        stop_seen <= not stop_seen;
      end if;
    end if;
  end process;

  target : process
    variable mem : mem_t := (others => x"FF");
    variable shreg : std_logic_vector(7 downto 0);
    variable pointer : natural range 0 to 15 := 0;
    variable reading : boolean;
    variable first_data : boolean;

    procedure receive_byte(variable b : out std_logic_vector(7 downto 0)) is
    begin
      for i in 7 downto 0 loop
        wait until rising_edge(scl) or start_seen'event or stop_seen'event;
        if start_seen'event or stop_seen'event then
          return;
        end if;
        b(i) := to_x01(sda);
      end loop;
    end procedure;

    procedure send_ack is
    begin
      wait until falling_edge(scl);
      if STRETCH > 0 ns then
        scl_low <= true;
        wait for STRETCH;
        scl_low <= false;
      end if;
      sda_low <= true;
      wait until falling_edge(scl);
      sda_low <= false;
    end procedure;
  begin
    wait on start_seen;
    loop
      receive_byte(shreg);
      exit when shreg(7 downto 1) /= ADDRESS;
      reading := shreg(0) = '1';
      send_ack;
      if not reading then
        first_data := true;
        loop
          receive_byte(shreg);
          exit when start_seen'event or stop_seen'event;
          if first_data then
            pointer := to_integer(unsigned(shreg(3 downto 0)));
            first_data := false;
          else
            mem(pointer) := shreg;
            report NAME & " stores " & to_hstring(shreg) & " at " & integer'image(pointer);
            pointer := (pointer + 1) mod 16;
          end if;
          send_ack;
        end loop;
        exit when stop_seen'event;
      else
        loop
          shreg := mem(pointer);
          pointer := (pointer + 1) mod 16;
          for i in 7 downto 0 loop
            sda_low <= shreg(i) = '0';
            wait until falling_edge(scl);
          end loop;
          sda_low <= false;
          wait until rising_edge(scl);
          exit when to_x01(sda) = '1';
          wait until falling_edge(scl);
        end loop;
        wait on start_seen, stop_seen;
        exit when stop_seen'event;
      end if;
    end loop;
    sda_low <= false;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant CMD_START : natural := 1;
  constant CMD_WRITE : natural := 2;
  constant CMD_READ_ACK : natural := 3;
  constant CMD_READ_NACK : natural := 4;
  constant CMD_STOP : natural := 5;

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal scl, sda : std_logic;
  signal cmd : natural range 0 to 5 := 0;
  signal cmd_valid, busy, ack : std_logic := '0';
  signal wdata, rdata : std_logic_vector(7 downto 0) := x"00";
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  -- Pull-ups.
  scl <= 'H';
  sda <= 'H';

  ctrl : entity work.i2c_controller
    generic map (QUARTER => 4)
    port map (clk, rst, cmd, cmd_valid, wdata, rdata, ack, busy, scl, sda);

  eeprom_a : entity work.i2c_eeprom_model
    generic map (ADDRESS => "1010000", NAME => "eeprom A")
    port map (scl, sda);

  eeprom_b : entity work.i2c_eeprom_model
    generic map (ADDRESS => "1010011", STRETCH => 300 ns, NAME => "eeprom B")
    port map (scl => scl, sda => sda);

  stimulus : process
    variable errors : natural := 0;

    procedure issue(c : natural; d : std_logic_vector(7 downto 0) := x"00") is
    begin
      wait until rising_edge(clk);
      cmd <= c;
      wdata <= d;
      cmd_valid <= '1';
      wait until rising_edge(clk);
      cmd_valid <= '0';
      cmd <= 0;
      wait until rising_edge(clk) and busy = '0' for 50 us;
      assert busy = '0' report "controller hangs on command " & integer'image(c) severity failure;
    end procedure;

    procedure write_bytes(addr : std_logic_vector(6 downto 0); offset : natural; data_in : std_logic_vector) is
      alias data : std_logic_vector(data_in'length - 1 downto 0) is data_in;
    begin
      issue(CMD_START);
      issue(CMD_WRITE, addr & '0');
      if ack /= '1' then
        report "no ACK from " & to_hstring(addr) severity warning;
        issue(CMD_STOP);
        return;
      end if;
      issue(CMD_WRITE, std_logic_vector(to_unsigned(offset, 8)));
      for i in 0 to data'length / 8 - 1 loop
        issue(CMD_WRITE, data(data'left - 8 * i downto data'left - 8 * i - 7));
      end loop;
      issue(CMD_STOP);
    end procedure;

    procedure read_bytes(addr : std_logic_vector(6 downto 0); offset : natural; expected_in : std_logic_vector) is
      constant N : natural := expected_in'length / 8;
      alias expected : std_logic_vector(expected_in'length - 1 downto 0) is expected_in;
    begin
      issue(CMD_START);
      issue(CMD_WRITE, addr & '0');
      issue(CMD_WRITE, std_logic_vector(to_unsigned(offset, 8)));
      issue(CMD_START);
      issue(CMD_WRITE, addr & '1');
      for i in 0 to N - 1 loop
        if i = N - 1 then
          issue(CMD_READ_NACK);
        else
          issue(CMD_READ_ACK);
        end if;
        if rdata /= expected(expected'left - 8 * i downto expected'left - 8 * i - 7) then
          report "read " & to_hstring(rdata) & " at offset " & integer'image(offset + i) & " of "
            & to_hstring(addr) severity error;
          errors := errors + 1;
        end if;
      end loop;
      issue(CMD_STOP);
    end procedure;

    variable t0 : time;
  begin
    wait for 20 ns;
    rst <= '0';
    report "idle bus: scl " & std_logic'image(scl) & " sda " & std_logic'image(sda) & " as X01 "
      & std_logic'image(to_x01(sda));
    write_bytes("1010000", 3, x"A55A");
    write_bytes("1010011", 14, x"0102C3");
    t0 := now;
    read_bytes("1010000", 3, x"A55AFF");
    report "read of A took " & to_string(now - t0, us);
    t0 := now;
    read_bytes("1010011", 14, x"0102C3");
    report "read of B (stretching) took " & to_string(now - t0, us);
    write_bytes("0001111", 0, x"00");
    report "finished with " & integer'image(errors) & " errors, last ack " & std_logic'image(ack);
    done <= true;
    wait;
  end process;
end architecture;
