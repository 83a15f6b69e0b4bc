-- UART transmitter and receiver with a baud-rate generic, two-process FSM style, in loopback.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLK_HZ : positive; BAUD : positive);
  port (clk, rst : in std_logic; start : in std_logic; data : in std_logic_vector(7 downto 0);
        tx : out std_logic; busy : out std_logic);
end entity;

architecture two_process of uart_tx is
  constant DIV : positive := CLK_HZ / BAUD;
  type state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state, state_n : state_t;
  signal cnt, cnt_n : natural range 0 to DIV - 1;
  signal bitn, bitn_n : natural range 0 to 7;
  signal sh, sh_n : std_logic_vector(7 downto 0);
begin
  seq : process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE; cnt <= 0; bitn <= 0; sh <= (others => '0');
      else
        state <= state_n; cnt <= cnt_n; bitn <= bitn_n; sh <= sh_n;
      end if;
    end if;
  end process;

  comb : process (all) begin
    state_n <= state; cnt_n <= cnt; bitn_n <= bitn; sh_n <= sh;
    tx <= '1';
    busy <= '1';
    case state is
      when IDLE =>
        busy <= '0';
        if start = '1' then
          sh_n <= data; cnt_n <= 0; state_n <= START_BIT;
        end if;
      when START_BIT =>
        tx <= '0';
        if cnt = DIV - 1 then cnt_n <= 0; bitn_n <= 0; state_n <= DATA_BITS; else cnt_n <= cnt + 1; end if;
      when DATA_BITS =>
        tx <= sh(0);
        if cnt = DIV - 1 then
          cnt_n <= 0;
          sh_n <= '0' & sh(7 downto 1);
          if bitn = 7 then state_n <= STOP_BIT; else bitn_n <= bitn + 1; end if;
        else
          cnt_n <= cnt + 1;
        end if;
      when STOP_BIT =>
        if cnt = DIV - 1 then cnt_n <= 0; state_n <= IDLE; else cnt_n <= cnt + 1; end if;
      when others =>
        state_n <= IDLE;
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity uart_rx is
  generic (CLK_HZ : positive; BAUD : positive);
  port (clk, rst : in std_logic; rx : in std_logic; data : out std_logic_vector(7 downto 0);
        valid : out std_logic; frame_err : out std_logic);
end entity;

architecture one_process of uart_rx is
  constant DIV : positive := CLK_HZ / BAUD;
  type state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state : state_t := IDLE;
begin
  process (clk)
    variable cnt : natural range 0 to DIV := 0;
    variable bitn : natural range 0 to 7 := 0;
    variable sh : std_logic_vector(7 downto 0) := (others => '0');
  begin
    if rising_edge(clk) then
      valid <= '0';
      if rst = '1' then
        state <= IDLE; frame_err <= '0'; cnt := 0;
      else
        case state is
          when IDLE =>
            if rx = '0' then state <= START_BIT; cnt := 0; end if;
          when START_BIT =>
            if cnt = DIV / 2 - 1 then
              cnt := 0;
              if rx = '0' then state <= DATA_BITS; bitn := 0; else state <= IDLE; end if;
            else
              cnt := cnt + 1;
            end if;
          when DATA_BITS =>
            if cnt = DIV - 1 then
              cnt := 0;
              sh := rx & sh(7 downto 1);
              if bitn = 7 then state <= STOP_BIT; else bitn := bitn + 1; end if;
            else
              cnt := cnt + 1;
            end if;
          when STOP_BIT =>
            if cnt = DIV - 1 then
              cnt := 0;
              state <= IDLE;
              data <= sh;
              valid <= '1';
              frame_err <= not rx;
            else
              cnt := cnt + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant CLK_HZ : positive := 1_000_000;
  constant BAUD : positive := 125_000;
  type bytes_t is array (natural range <>) of std_logic_vector(7 downto 0);
  constant MSG : bytes_t := (x"48", x"69", x"00", x"FF", x"A5", x"5A");
  signal clk, rst : std_logic := '1';
  signal start, line, busy, valid, ferr : std_logic := '0';
  signal txd, rxd : std_logic_vector(7 downto 0);
  signal done : boolean := false;
  signal received : natural := 0;
begin
  clk <= not clk after 500 ns when not done;
  tx : entity work.uart_tx generic map (CLK_HZ, BAUD) port map (clk, rst, start, txd, line, busy);
  rx : entity work.uart_rx generic map (CLK_HZ => CLK_HZ, BAUD => BAUD)
    port map (clk => clk, rst => rst, rx => line, data => rxd, valid => valid, frame_err => ferr);

  stim : process begin
    wait for 2 us;
    rst <= '0';
    for i in MSG'range loop
      wait until rising_edge(clk) and busy = '0';
      txd <= MSG(i);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk);
    end loop;
    wait until received = MSG'length for 1 ms;
    assert received = MSG'length report "lost bytes" severity failure;
    report "all " & integer'image(received) & " bytes received";
    done <= true;
    wait;
  end process;

  check : process (clk) begin
    if rising_edge(clk) and valid = '1' then
      assert rxd = MSG(received) report "byte " & integer'image(received) & " got " & to_hstring(rxd) severity error;
      assert ferr = '0' report "frame error" severity error;
      report "byte " & integer'image(received) & " = " & to_hstring(rxd) & " at " & time'image(now);
      received <= received + 1;
    end if;
  end process;
end architecture;
