-- An I2C master in the older style of many published cores: std_logic_arith and std_logic_unsigned
-- arithmetic on std_logic_vector, conv_integer and conv_std_logic_vector, a clock-divider counter and a
-- bit-level state machine with open-drain SCL/SDA (driven '0' or released to 'Z' with pull-ups). A bench
-- models an I2C slave register file (address 0x50) that acknowledges, stores a written byte and returns
-- it on a repeated-start read, and checks the bus traffic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity i2c_master is
  generic (CLK_DIV : integer := 4);
  port (clk, rst : in std_logic;
        start, rw : in std_logic;                    -- rw = '1' reads one byte
        slave_addr : in std_logic_vector(6 downto 0);
        reg_addr, wdata : in std_logic_vector(7 downto 0);
        rdata : out std_logic_vector(7 downto 0);
        busy, ack_error : out std_logic;
        scl, sda : inout std_logic);
end i2c_master;

architecture rtl of i2c_master is
  type state_type is (S_IDLE, S_START, S_SEND, S_ACK, S_RESTART, S_RECV, S_NACK, S_STOP);
  signal state : state_type;
  signal div : std_logic_vector(7 downto 0);
  signal phase : std_logic_vector(1 downto 0);  -- four phases per bit
  signal shreg : std_logic_vector(7 downto 0);
  signal bitcnt : std_logic_vector(3 downto 0);
  signal bytecnt : std_logic_vector(1 downto 0);
  signal scl_o, sda_o : std_logic;
  signal reading : std_logic;
begin
  scl <= '0' when scl_o = '0' else 'Z';
  sda <= '0' when sda_o = '0' else 'Z';
  busy <= '0' when state = S_IDLE else '1';

  process (clk, rst)
    variable tick : boolean;
  begin
    if rst = '1' then
      state <= S_IDLE;
      div <= (others => '0');
      phase <= "00";
      scl_o <= '1';
      sda_o <= '1';
      ack_error <= '0';
      rdata <= (others => '0');
      reading <= '0';
    elsif clk'event and clk = '1' then
      tick := conv_integer(div) = CLK_DIV - 1;
      if tick then div <= (others => '0'); else div <= div + 1; end if;
      if state = S_IDLE then
        div <= (others => '0');
        phase <= "00";
        if start = '1' then
          state <= S_START;
          ack_error <= '0';
          reading <= '0';
          bytecnt <= "00";
        end if;
      elsif tick then
        phase <= phase + 1;
        case state is
          when S_START =>
            -- SDA falls while SCL is high
            case conv_integer(phase) is
              when 0 => sda_o <= '1'; scl_o <= '1';
              when 1 => sda_o <= '0';
              when 2 => scl_o <= '0';
              when others =>
                if reading = '1' then shreg <= slave_addr & '1'; else shreg <= slave_addr & '0'; end if;
                bitcnt <= conv_std_logic_vector(7, 4);
                state <= S_SEND;
            end case;
          when S_SEND =>
            case conv_integer(phase) is
              when 0 => sda_o <= shreg(7);
              when 1 => scl_o <= '1';
              when 2 => scl_o <= '0';
              when others =>
                shreg <= shreg(6 downto 0) & '0';
                if bitcnt = 0 then state <= S_ACK; else bitcnt <= bitcnt - 1; end if;
            end case;
          when S_ACK =>
            case conv_integer(phase) is
              when 0 => sda_o <= '1';
              when 1 => scl_o <= '1';
              when 2 =>
                if to_x01(sda) /= '0' then ack_error <= '1'; end if;
                scl_o <= '0';
              when others =>
                bytecnt <= bytecnt + 1;
                bitcnt <= "0111";
                if reading = '1' then
                  state <= S_RECV;
                elsif bytecnt = 0 then
                  shreg <= reg_addr;
                  state <= S_SEND;
                elsif bytecnt = 1 and rw = '1' then
                  reading <= '1';
                  state <= S_RESTART;
                elsif bytecnt = 1 then
                  shreg <= wdata;
                  state <= S_SEND;
                else
                  state <= S_STOP;
                end if;
            end case;
          when S_RESTART =>
            case conv_integer(phase) is
              when 0 => sda_o <= '1';
              when 1 => scl_o <= '1';
              when 2 => null;
              when others => state <= S_START;
            end case;
          when S_RECV =>
            case conv_integer(phase) is
              when 0 => sda_o <= '1';
              when 1 => scl_o <= '1';
              when 2 =>
                shreg <= shreg(6 downto 0) & to_x01(sda);
                scl_o <= '0';
              when others =>
                if bitcnt = 0 then state <= S_NACK; else bitcnt <= bitcnt - 1; end if;
            end case;
          when S_NACK =>
            case conv_integer(phase) is
              when 0 => sda_o <= '1'; rdata <= shreg;
              when 1 => scl_o <= '1';
              when 2 => scl_o <= '0';
              when others => state <= S_STOP;
            end case;
          when S_STOP =>
            case conv_integer(phase) is
              when 0 => sda_o <= '0';
              when 1 => scl_o <= '1';
              when 2 => sda_o <= '1';
              when others => state <= S_IDLE;
            end case;
          when S_IDLE =>
            null;
        end case;
      end if;
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  constant SLAVE : std_logic_vector(6 downto 0) := "1010000";
  signal clk, rst : std_logic := '1';
  signal start, rw, busy, ack_error : std_logic := '0';
  signal reg_addr, wdata, rdata : std_logic_vector(7 downto 0) := (others => '0');
  signal slave_addr : std_logic_vector(6 downto 0) := SLAVE;
  signal scl, sda : std_logic;
  signal done : boolean := false;
  signal starts, stops : integer := 0;
begin
  clk <= not clk after 5 ns when not done else '0';
  rst <= '0' after 20 ns;

  -- pull-ups
  scl <= 'H';
  sda <= 'H';

  dut : entity work.i2c_master generic map (CLK_DIV => 3)
    port map (clk, rst, start, rw, slave_addr, reg_addr, wdata, rdata, busy, ack_error, scl, sda);

  conditions : process (sda)
  begin
    if to_x01(scl) = '1' and sda'event then
      if to_x01(sda) = '0' and to_x01(sda'last_value) = '1' then starts <= starts + 1; end if;
      if to_x01(sda) = '1' and to_x01(sda'last_value) = '0' then stops <= stops + 1; end if;
    end if;
  end process;

  -- A slave with 16 registers: address byte, register byte, then a data byte to store or a repeated
  -- start and a read of the register.
  slave_model : process
    type regs_t is array (0 to 15) of std_logic_vector(7 downto 0);
    variable regs : regs_t := (others => x"00");
    variable byte : std_logic_vector(7 downto 0);
    variable ptr : integer range 0 to 15 := 0;
    variable restarted : boolean := false;
    variable starts_seen : integer;

    -- false when a start condition came instead of the byte
    procedure receive_byte(b : out std_logic_vector(7 downto 0); complete : out boolean) is
    begin
      starts_seen := starts;
      complete := false;
      for i in 7 downto 0 loop
        wait until to_x01(scl) = '1';
        b(i) := to_x01(sda);
        wait until to_x01(scl) = '0' or starts /= starts_seen;
        if starts /= starts_seen then
          return;
        end if;
      end loop;
      complete := true;
    end procedure;

    procedure send_ack(ack : boolean) is
    begin
      if ack then sda <= '0'; end if;
      wait until to_x01(scl) = '1';
      wait until to_x01(scl) = '0';
      sda <= 'Z';
    end procedure;

    procedure send_byte(b : std_logic_vector(7 downto 0)) is
    begin
      for i in 7 downto 0 loop
        if b(i) = '0' then sda <= '0'; else sda <= 'Z'; end if;
        wait until to_x01(scl) = '1';
        wait until to_x01(scl) = '0';
      end loop;
      sda <= 'Z';
      wait until to_x01(scl) = '1';       -- the master's acknowledge bit
      wait until to_x01(scl) = '0';
    end procedure;

    variable complete : boolean;
  begin
    sda <= 'Z';
    regs(5) := x"A5";
    loop
      if not restarted then
        wait on starts;
      end if;
      restarted := false;
      wait until to_x01(scl) = '0';
      receive_byte(byte, complete);
      if byte(7 downto 1) /= SLAVE then
        send_ack(false);
        next;
      end if;
      send_ack(true);
      if byte(0) = '1' then
        send_byte(regs(ptr));
      else
        receive_byte(byte, complete);
        ptr := conv_integer(byte(3 downto 0));
        send_ack(true);
        receive_byte(byte, complete);
        if complete then
          regs(ptr) := byte;
          send_ack(true);
        else
          restarted := true;
        end if;
      end if;
    end loop;
  end process;

  stim : process
    procedure transfer(read : std_logic; reg, data : integer) is
    begin
      rw <= read;
      reg_addr <= conv_std_logic_vector(reg, 8);
      wdata <= conv_std_logic_vector(data, 8);
      start <= '1';
      wait until rising_edge(clk) and busy = '1';
      start <= '0';
      wait until rising_edge(clk) and busy = '0';
    end procedure;
  begin
    wait until rst = '0';
    wait until rising_edge(clk);
    transfer('1', 5, 0);
    report "read register 5: " & integer'image(conv_integer(rdata)) & ", ack error " & std_logic'image(ack_error);
    transfer('0', 9, 16#3C#);
    assert ack_error = '0' report "write not acknowledged" severity error;
    slave_addr <= "0010001";
    transfer('0', 1, 1);
    assert ack_error = '1' report "missing slave must leave a NACK" severity error;
    slave_addr <= SLAVE;
    transfer('1', 9, 0);
    assert rdata = x"3C" report "register 9 read back" severity error;
    report "after NACK: register 9 = " & integer'image(conv_integer(rdata)) & ", ack error " & std_logic'image(ack_error)
           & ", " & integer'image(starts) & " starts, " & integer'image(stops) & " stops";
    report "done at " & time'image(now);
    done <= true;
    wait;
  end process;
end bench;
