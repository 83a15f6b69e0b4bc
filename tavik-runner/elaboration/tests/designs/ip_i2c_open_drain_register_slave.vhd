-- I2C-like two-wire bus: open-drain drivers on resolved std_logic with 'H'
-- pull-ups, a master built from bus procedures, two register slaves at
-- different addresses, a write, a read-back, a NACK from an absent address
-- and clock stretching by a slave.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity i2c_reg_slave is
  generic (ADDRESS : std_logic_vector(6 downto 0); STRETCH : time := 0 ns);
  port (scl, sda : inout std_logic);
end entity;

architecture behaviour of i2c_reg_slave is
  type regs_t is array (0 to 3) of std_logic_vector(7 downto 0);
  signal regs : regs_t := (x"11", x"22", x"33", x"44");
begin
  process
    variable byte : std_logic_vector(7 downto 0);
    variable pointer : natural range 0 to 3 := 0;
    variable selected : boolean;
    variable first : boolean;
  begin
    scl <= 'Z';
    sda <= 'Z';
    -- start: sda falls while scl high
    wait until falling_edge(sda) and to_x01(scl) = '1';
    loop
      for i in 7 downto 0 loop
        wait until rising_edge(scl) or (scl = 'H' and rising_edge(sda));
        exit when rising_edge(sda);
        byte(i) := to_x01(sda);
        wait until falling_edge(scl);
      end loop;
      exit when to_x01(scl) = '1' and to_x01(sda) = '1';
      selected := byte(7 downto 1) = ADDRESS;
      exit when not selected;
      -- acknowledge the address, stretching the clock a little
      sda <= '0';
      if STRETCH > 0 ns then
        scl <= '0';
        wait for STRETCH;
        scl <= 'Z';
      end if;
      wait until falling_edge(scl);
      sda <= 'Z';
      if byte(0) = '0' then
        first := true;
        loop
          for i in 7 downto 0 loop
            wait until rising_edge(scl) or (scl = 'H' and rising_edge(sda));
            exit when rising_edge(sda);
            byte(i) := to_x01(sda);
            -- a rising sda with the clock still high is a stop
            wait until falling_edge(scl) or rising_edge(sda);
            exit when to_x01(scl) = '1';
          end loop;
          exit when to_x01(sda) = '1' and to_x01(scl) = '1';
          if first then
            pointer := to_integer(unsigned(byte(1 downto 0)));
            first := false;
          else
            regs(pointer) <= byte;
            pointer := (pointer + 1) mod 4;
          end if;
          sda <= '0';
          wait until falling_edge(scl);
          sda <= 'Z';
        end loop;
      else
        loop
          byte := regs(pointer);
          pointer := (pointer + 1) mod 4;
          for i in 7 downto 0 loop
            sda <= '0' when byte(i) = '0' else 'Z';
            wait until falling_edge(scl);
          end loop;
          sda <= 'Z';
          wait until rising_edge(scl);
          exit when to_x01(sda) = '1';  -- master NACK ends the read
          wait until falling_edge(scl);
        end loop;
      end if;
      exit;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal scl, sda : std_logic;
  constant T : time := 1 us;
begin
  scl <= 'H';
  sda <= 'H';
  s1 : entity work.i2c_reg_slave generic map (ADDRESS => "1010000") port map (scl, sda);
  s2 : entity work.i2c_reg_slave generic map (ADDRESS => "0100111", STRETCH => 3 us)
    port map (scl, sda);

  master : process
    procedure let_go(signal s : out std_logic) is
    begin
      s <= 'Z';
    end procedure;
    procedure clock_high is
    begin
      let_go(scl);
      wait for 1 ns;
      if to_x01(scl) = '0' then
        report "clock stretched at " & time'image(now);
        wait until to_x01(scl) = '1';
      end if;
      wait for T / 2;
    end procedure;
    procedure start is
    begin
      let_go(sda); let_go(scl); wait for T / 2;
      sda <= '0'; wait for T / 2;
      scl <= '0'; wait for T / 2;
    end procedure;
    procedure stop is
    begin
      sda <= '0'; wait for T / 2;
      clock_high;
      let_go(sda); wait for T / 2;
    end procedure;
    procedure write_byte(b : std_logic_vector(7 downto 0); ack : out boolean) is
    begin
      for i in 7 downto 0 loop
        if b(i) = '1' then let_go(sda); else sda <= '0'; end if;
        wait for T / 2;
        clock_high;
        scl <= '0';
      end loop;
      let_go(sda);
      wait for T / 2;
      clock_high;
      ack := to_x01(sda) = '0';
      scl <= '0';
      wait for T / 2;
    end procedure;
    procedure read_byte(b : out std_logic_vector(7 downto 0); last : boolean) is
    begin
      let_go(sda);
      for i in 7 downto 0 loop
        wait for T / 2;
        clock_high;
        b(i) := to_x01(sda);
        scl <= '0';
      end loop;
      if last then let_go(sda); else sda <= '0'; end if;
      wait for T / 2;
      clock_high;
      scl <= '0';
      wait for T / 2;
      let_go(sda);
    end procedure;
    variable ack : boolean;
    variable b0, b1 : std_logic_vector(7 downto 0);
  begin
    wait for T;
    -- write 0xC3, 0x5A to registers 1, 2 of slave 0x50
    start;
    write_byte("1010000" & '0', ack);
    report "address 0x50 write ack " & boolean'image(ack);
    write_byte(x"01", ack);
    write_byte(x"C3", ack);
    write_byte(x"5A", ack);
    stop;
    -- set the pointer then read back
    start;
    write_byte("1010000" & '0', ack);
    write_byte(x"01", ack);
    stop;
    start;
    write_byte("1010000" & '1', ack);
    read_byte(b0, false);
    read_byte(b1, true);
    stop;
    report "read back " & to_hstring(b0) & " " & to_hstring(b1);
    -- an absent device does not acknowledge
    start;
    write_byte("1111000" & '1', ack);
    stop;
    report "address 0x78 ack " & boolean'image(ack);
    -- the stretching slave, read from pointer 0
    start;
    write_byte("0100111" & '1', ack);
    read_byte(b0, true);
    stop;
    report "slave 0x27 ack " & boolean'image(ack) & " register 0 " & to_hstring(b0)
      & ", bus idle " & std_logic'image(scl) & std_logic'image(sda);
    wait;
  end process;
end architecture;
