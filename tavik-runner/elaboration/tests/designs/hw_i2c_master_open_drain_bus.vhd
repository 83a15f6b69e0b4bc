-- I2C master FSM writing register bytes to a behavioural slave over open-drain inout lines with pull-ups.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity i2c_master is
  generic (QUARTER : positive := 2);
  port (clk, rst : in std_logic;
        go : in std_logic; addr : in std_logic_vector(6 downto 0); data : in std_logic_vector(7 downto 0);
        busy, nack : out std_logic;
        scl, sda : inout std_logic);
end entity;

architecture rtl of i2c_master is
  type state_t is (IDLE, START_A, START_B, BIT_LOW, BIT_HIGH, ACK_LOW, ACK_HIGH, STOP_A, STOP_B, STOP_C);
  signal state : state_t := IDLE;
  signal tick : natural range 0 to QUARTER - 1 := 0;
  signal scl_o, sda_o : std_logic := '1';
  signal sh : std_logic_vector(15 downto 0);
  signal bitn : natural range 0 to 8 := 0;
  signal bytes_left : natural range 0 to 2 := 0;
begin
  scl <= '0' when scl_o = '0' else 'Z';
  sda <= '0' when sda_o = '0' else 'Z';
  busy <= '0' when state = IDLE else '1';

  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE; scl_o <= '1'; sda_o <= '1'; nack <= '0';
      elsif tick /= 0 then
        tick <= tick - 1;
      else
        tick <= QUARTER - 1;
        case state is
          when IDLE =>
            tick <= 0;
            if go = '1' then
              sh <= addr & '0' & data; nack <= '0'; bytes_left <= 2; state <= START_A;
            end if;
          when START_A => sda_o <= '0'; state <= START_B;
          when START_B => scl_o <= '0'; bitn <= 0; state <= BIT_LOW;
          when BIT_LOW =>
            sda_o <= sh(15); sh <= sh(14 downto 0) & '0'; state <= BIT_HIGH;
          when BIT_HIGH =>
            if scl_o = '0' then
              scl_o <= '1';
            else
              scl_o <= '0';
              if bitn = 7 then state <= ACK_LOW; else bitn <= bitn + 1; state <= BIT_LOW; end if;
            end if;
          when ACK_LOW => sda_o <= '1'; state <= ACK_HIGH;
          when ACK_HIGH =>
            if scl_o = '0' then
              scl_o <= '1';
            else
              if to_x01(sda) = '1' then nack <= '1'; end if;
              scl_o <= '0';
              bitn <= 0;
              if bytes_left = 1 or to_x01(sda) = '1' then state <= STOP_A; else bytes_left <= bytes_left - 1; state <= BIT_LOW; end if;
            end if;
          when STOP_A => sda_o <= '0'; state <= STOP_B;
          when STOP_B => scl_o <= '1'; state <= STOP_C;
          when STOP_C => sda_o <= '1'; state <= IDLE;
          when others => state <= IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity i2c_slave_model is
  generic (MY_ADDR : std_logic_vector(6 downto 0));
  port (scl, sda : inout std_logic; last_byte : out std_logic_vector(7 downto 0));
end entity;

architecture behav of i2c_slave_model is
begin
  scl <= 'Z';
  process
    variable b : std_logic_vector(7 downto 0);
    variable mine : boolean;
  begin
    sda <= 'Z';
    wait until falling_edge(sda) and to_x01(scl) = '1';
    wait until falling_edge(scl);
    for byte in 0 to 1 loop
      for i in 7 downto 0 loop
        wait until rising_edge(scl);
        b(i) := to_x01(sda);
      end loop;
      wait until falling_edge(scl);
      if byte = 0 then
        mine := b(7 downto 1) = MY_ADDR;
      else
        last_byte <= b;
      end if;
      if mine then sda <= '0'; end if;
      wait until falling_edge(scl);
      sda <= 'Z';
      exit when not mine;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst : std_logic := '1';
  signal go, busy, nack : std_logic := '0';
  signal scl, sda : std_logic;
  signal addr : std_logic_vector(6 downto 0);
  signal data, got : std_logic_vector(7 downto 0);
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  scl <= 'H';
  sda <= 'H';
  m : entity work.i2c_master generic map (QUARTER => 2) port map (clk, rst, go, addr, data, busy, nack, scl, sda);
  s : entity work.i2c_slave_model generic map (MY_ADDR => "1010011") port map (scl, sda, got);

  process
    procedure write_byte(a : std_logic_vector(6 downto 0); d : std_logic_vector(7 downto 0)) is
    begin
      addr <= a; data <= d;
      wait until rising_edge(clk);
      go <= '1';
      wait until rising_edge(clk) and busy = '1';
      go <= '0';
      wait until rising_edge(clk) and busy = '0';
      report "write to " & to_hstring('0' & a) & " data " & to_hstring(d) & " nack " & std_logic'image(nack)
        & " slave holds " & to_hstring(got) & " scl " & std_logic'image(scl) & " sda " & std_logic'image(sda);
    end procedure;
  begin
    wait for 30 ns;
    rst <= '0';
    write_byte("1010011", x"C4");
    write_byte("0010011", x"11");
    write_byte("1010011", x"7E");
    assert got = x"7E" severity failure;
    finished <= true;
    wait;
  end process;
end architecture;
