library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
-- I2C-style open-drain slave: register bank at ADDR
entity i2c_slave is
  generic (ADDR : std_logic_vector(6 downto 0));
  port (scl : in std_logic; sda : inout std_logic; reg_out : out std_logic_vector(7 downto 0));
end entity;
architecture beh of i2c_slave is
  signal reg : std_logic_vector(7 downto 0) := x"00";
  signal sda_drive : std_logic := 'Z';
begin
  sda <= sda_drive;
  reg_out <= reg;
  process
    variable sh : std_logic_vector(7 downto 0);
    variable rw : std_logic;
  begin
    wait until falling_edge(sda) and to_x01(scl) = '1';   -- START
    loop
      for i in 7 downto 0 loop
        wait until rising_edge(scl);
        sh(i) := to_x01(sda);
      end loop;
      exit when sh(7 downto 1) /= ADDR;
      rw := sh(0);
      wait until falling_edge(scl);
      sda_drive <= '0';                       -- ACK
      wait until falling_edge(scl);
      sda_drive <= 'Z';
      if rw = '0' then
        for i in 7 downto 0 loop
          wait until rising_edge(scl);
          sh(i) := to_x01(sda);
        end loop;
        reg <= sh;
        wait until falling_edge(scl);
        sda_drive <= '0';
        wait until falling_edge(scl);
        sda_drive <= 'Z';
      else
        for i in 7 downto 0 loop
          sda_drive <= '0' when reg(i) = '0' else 'Z';
          wait until falling_edge(scl);
        end loop;
        sda_drive <= 'Z';
        wait until falling_edge(scl);       -- master NACK
      end if;
      exit;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  constant T : time := 100 ns;
  signal scl, sda : std_logic;
  signal scl_drv, sda_drv : std_logic := 'Z';
  type regs_t is array (0 to 3) of std_logic_vector(7 downto 0);
  signal regs : regs_t;

  procedure i2c_start(signal sd, sc : out std_logic) is
  begin
    sd <= 'Z'; sc <= 'Z'; wait for T;
    sd <= '0'; wait for T / 2;
    sc <= '0'; wait for T / 2;
  end procedure;
  procedure i2c_stop(signal sd, sc : out std_logic) is
  begin
    sd <= '0'; wait for T / 2;
    sc <= 'Z'; wait for T / 2;
    sd <= 'Z'; wait for T;
  end procedure;
  procedure i2c_bit(signal sd, sc : out std_logic; b : std_logic; signal bus_sda : in std_logic; r : out std_logic) is
  begin
    sd <= '0' when b = '0' else 'Z';
    wait for T / 4;
    sc <= 'Z'; wait for T / 4;
    r := to_x01(bus_sda);
    wait for T / 4;
    sc <= '0'; wait for T / 4;
  end procedure;
  procedure i2c_byte(signal sd, sc : out std_logic; b : std_logic_vector(7 downto 0); signal bus_sda : in std_logic;
                     rd : out std_logic_vector(7 downto 0); ack : out boolean) is
    variable r : std_logic;
  begin
    for i in 7 downto 0 loop
      i2c_bit(sd, sc, b(i), bus_sda, r);
      rd(i) := r;
    end loop;
    i2c_bit(sd, sc, '1', bus_sda, r);
    ack := r = '0';
  end procedure;
begin
  -- pull-ups
  scl <= 'H';
  sda <= 'H';
  scl <= scl_drv;
  sda <= sda_drv;
  g : for i in 0 to 3 generate
    s : entity work.i2c_slave generic map (ADDR => std_logic_vector(to_unsigned(16#50# + i, 7)))
      port map (scl => scl, sda => sda, reg_out => regs(i));
  end generate;

  process
    variable rd : std_logic_vector(7 downto 0);
    variable ack : boolean;
    variable acks, nacks, errs : natural := 0;
    variable dummy : std_logic_vector(7 downto 0);
  begin
    wait for T;
    for round in 0 to 2 loop
      for i in 0 to 4 loop
        i2c_start(sda_drv, scl_drv);
        i2c_byte(sda_drv, scl_drv, std_logic_vector(to_unsigned(16#50# + i, 7)) & '0', sda, dummy, ack);
        if ack then
          acks := acks + 1;
          i2c_byte(sda_drv, scl_drv, std_logic_vector(to_unsigned(i * 17 + round * 5, 8)), sda, dummy, ack);
        else
          nacks := nacks + 1;
        end if;
        i2c_stop(sda_drv, scl_drv);
      end loop;
      for i in 0 to 3 loop
        i2c_start(sda_drv, scl_drv);
        i2c_byte(sda_drv, scl_drv, std_logic_vector(to_unsigned(16#50# + i, 7)) & '1', sda, dummy, ack);
        i2c_byte(sda_drv, scl_drv, x"FF", sda, rd, ack);
        i2c_stop(sda_drv, scl_drv);
        if to_integer(unsigned(rd)) /= i * 17 + round * 5 or regs(i) /= rd then
          errs := errs + 1;
          report "slave " & integer'image(i) & " read " & to_hstring(rd) & " reg " & to_hstring(regs(i)) severity error;
        end if;
      end loop;
    end loop;
    report "acks " & integer'image(acks) & " nacks " & integer'image(nacks) & " errors " & integer'image(errs)
      & " sda=" & std_logic'image(sda) & " scl=" & std_logic'image(scl) & " at " & time'image(now);
    std.env.finish;
  end process;
end architecture;
