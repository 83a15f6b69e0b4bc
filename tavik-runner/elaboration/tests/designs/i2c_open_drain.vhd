-- I2C master writing and reading a register of a slave model on an open-drain bus.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity i2c_master is
  generic (CLK_DIV : positive := 4);
  port (clk, rst : in std_logic;
        start : in std_logic;
        rw : in std_logic; -- '1' read
        addr : in std_logic_vector(6 downto 0);
        wdata : in std_logic_vector(7 downto 0);
        rdata : out std_logic_vector(7 downto 0);
        ack_err : out std_logic;
        busy : out std_logic;
        scl : inout std_logic;
        sda : inout std_logic);
end entity;

architecture rtl of i2c_master is
  type state_t is (S_IDLE, S_START, S_ADDR, S_ACK1, S_DATA, S_ACK2, S_STOP);
  signal state : state_t := S_IDLE;
  signal tick : natural range 0 to 4 * CLK_DIV - 1 := 0;
  signal bitn : integer range -1 to 7 := 7;
  signal shreg : std_logic_vector(7 downto 0);
  signal scl_o, sda_o : std_logic := '1';
  signal is_read : std_logic;
  signal phase : natural range 0 to 3;
begin
  -- open drain outputs
  scl <= '0' when scl_o = '0' else 'Z';
  sda <= '0' when sda_o = '0' else 'Z';
  busy <= '0' when state = S_IDLE else '1';
  phase <= tick / CLK_DIV;

  fsm : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= S_IDLE;
        scl_o <= '1';
        sda_o <= '1';
        tick <= 0;
        ack_err <= '0';
      else
        if state /= S_IDLE then
          tick <= (tick + 1) mod (4 * CLK_DIV);
        end if;
        case state is
          when S_IDLE =>
            scl_o <= '1';
            sda_o <= '1';
            if start = '1' then
              state <= S_START;
              shreg <= addr & rw;
              is_read <= rw;
              tick <= 0;
              ack_err <= '0';
            end if;
          when S_START =>
            case phase is
              when 0 => sda_o <= '1'; scl_o <= '1';
              when 1 => sda_o <= '0';
              when 2 => scl_o <= '0';
              when others =>
                if tick = 4 * CLK_DIV - 1 then
                  state <= S_ADDR;
                  bitn <= 7;
                end if;
            end case;
          when S_ADDR | S_DATA =>
            case phase is
              when 0 =>
                if state = S_DATA and is_read = '1' then
                  sda_o <= '1';
                else
                  sda_o <= shreg(bitn);
                end if;
              when 1 => scl_o <= '1';
              when 2 =>
                if tick = 2 * CLK_DIV and state = S_DATA and is_read = '1' then
                  shreg(bitn) <= to_x01(sda);
                end if;
              when 3 =>
                scl_o <= '0';
                if tick = 4 * CLK_DIV - 1 then
                  if bitn = 0 then
                    state <= S_ACK1 when state = S_ADDR else S_ACK2;
                  else
                    bitn <= bitn - 1;
                  end if;
                end if;
            end case;
          when S_ACK1 | S_ACK2 =>
            case phase is
              when 0 =>
                if state = S_ACK2 and is_read = '1' then
                  sda_o <= '1'; -- master NACKs the only read byte... released
                else
                  sda_o <= '1';
                end if;
              when 1 => scl_o <= '1';
              when 2 =>
                if tick = 2 * CLK_DIV and not (state = S_ACK2 and is_read = '1') then
                  if to_x01(sda) /= '0' then
                    ack_err <= '1';
                  end if;
                end if;
              when 3 =>
                scl_o <= '0';
                if tick = 4 * CLK_DIV - 1 then
                  if state = S_ACK1 then
                    state <= S_DATA;
                    bitn <= 7;
                    if is_read = '0' then
                      shreg <= wdata;
                    end if;
                  else
                    state <= S_STOP;
                    if is_read = '1' then
                      rdata <= shreg;
                    end if;
                  end if;
                end if;
            end case;
          when S_STOP =>
            case phase is
              when 0 => sda_o <= '0';
              when 1 => scl_o <= '1';
              when 2 => sda_o <= '1';
              when 3 =>
                if tick = 4 * CLK_DIV - 1 then
                  state <= S_IDLE;
                end if;
            end case;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity i2c_slave_model is
  generic (ADDRESS : std_logic_vector(6 downto 0));
  port (scl : in std_logic; sda : inout std_logic);
end entity;

architecture model of i2c_slave_model is
  signal reg : std_logic_vector(7 downto 0) := x"5A";
  signal writes : natural := 0;
begin
  process
    variable b : std_logic_vector(7 downto 0);
    variable read_mode : boolean;
  begin
    sda <= 'Z';
    -- start condition: sda falls while scl high
    wait until falling_edge(sda) and to_x01(scl) = '1';
    for i in 7 downto 0 loop
      wait until rising_edge(scl);
      b(i) := to_x01(sda);
    end loop;
    wait until falling_edge(scl);
    if b(7 downto 1) = ADDRESS then
      read_mode := b(0) = '1';
      sda <= '0' after 1 ns;   -- ack
      wait until falling_edge(scl);
      sda <= 'Z';
      if read_mode then
        for i in 7 downto 0 loop
          sda <= '0' when reg(i) = '0' else 'Z';
          wait until falling_edge(scl);
        end loop;
        sda <= 'Z';
      else
        for i in 7 downto 0 loop
          wait until rising_edge(scl);
          b(i) := to_x01(sda);
        end loop;
        wait until falling_edge(scl);
        sda <= '0' after 1 ns;
        reg <= b;
        writes <= writes + 1;
        wait until falling_edge(scl);
        sda <= 'Z';
      end if;
    end if;
    -- wait for the stop condition
    wait until rising_edge(sda) and to_x01(scl) = '1';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start, rw : std_logic := '0';
  signal addr : std_logic_vector(6 downto 0);
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal ack_err, busy : std_logic;
  signal scl, sda : std_logic;
  signal done : boolean := false;
  alias slave_reg is <<signal .tb.slave.reg : std_logic_vector(7 downto 0)>>;
begin
  clk <= not clk after 5 ns when not done else '0';
  -- pull-ups
  scl <= 'H';
  sda <= 'H';

  master : entity work.i2c_master
    generic map (CLK_DIV => 3)
    port map (clk, rst, start, rw, addr, wdata, rdata, ack_err, busy, scl, sda);

  slave : entity work.i2c_slave_model
    generic map (ADDRESS => "1010011")
    port map (scl => scl, sda => sda);

  stim : process
    procedure transfer(a : std_logic_vector(6 downto 0); r : std_logic; d : std_logic_vector(7 downto 0)) is
    begin
      wait until rising_edge(clk);
      addr <= a;
      rw <= r;
      wdata <= d;
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and busy = '0';
    end procedure;
    alias writes is <<signal slave.writes : natural>>;
  begin
    wait for 22 ns;
    rst <= '0';
    transfer("1010011", '1', x"00");
    assert ack_err = '0' report "unexpected NACK on read" severity error;
    assert rdata = x"5A" report "read " & to_hstring(rdata) & ", expected 5A" severity error;
    transfer("1010011", '0', x"C3");
    assert ack_err = '0' report "unexpected NACK on write" severity error;
    assert slave_reg = x"C3" report "slave register is " & to_hstring(slave_reg) severity error;
    assert writes = 1 report "writes = " & integer'image(writes) severity error;
    transfer("1010011", '1', x"00");
    assert rdata = x"C3" report "read back " & to_hstring(rdata) severity error;
    -- wrong address: nobody acknowledges
    transfer("0010011", '0', x"11");
    assert ack_err = '1' report "missing NACK for a wrong address" severity error;
    assert slave_reg = x"C3" severity error;
    report "sda resolved to " & std_logic'image(sda) & ", scl " & std_logic'image(scl) &
      " at " & time'image(now);
    done <= true;
    wait;
  end process;

  -- the bus must never see a driven '1'
  bus_check : process (scl, sda)
  begin
    assert sda /= '1' and scl /= '1' report "push-pull high on the bus" severity error;
  end process;
end architecture;
