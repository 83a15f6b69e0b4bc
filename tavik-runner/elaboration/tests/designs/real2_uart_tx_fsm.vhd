-- Teaching-style UART transmitter: enumerated states in a single clocked process, a receiver model in
-- the bench that samples mid-bit, state names printed with 'image
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive := 4);
  port (clk, rst : in std_logic; start : in std_logic; data : in std_logic_vector(7 downto 0);
        tx : out std_logic; busy : out std_logic);
end uart_tx;

architecture rtl of uart_tx is
  type state_type is (s_idle, s_start, s_data, s_parity, s_stop);
  signal state : state_type := s_idle;
  signal clk_cnt : integer range 0 to CLKS_PER_BIT - 1 := 0;
  signal bit_idx : integer range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
begin
  busy <= '0' when state = s_idle else '1';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= s_idle;
        tx <= '1';
      else
        case state is
          when s_idle =>
            tx <= '1';
            clk_cnt <= 0;
            if start = '1' then
              shreg <= data;
              state <= s_start;
            end if;
          when s_start | s_data | s_parity | s_stop =>
            case state is
              when s_start => tx <= '0';
              when s_data => tx <= shreg(bit_idx);
              when s_parity => tx <= xor shreg;
              when others => tx <= '1';
            end case;
            if clk_cnt < CLKS_PER_BIT - 1 then
              clk_cnt <= clk_cnt + 1;
            else
              clk_cnt <= 0;
              case state is
                when s_start => state <= s_data; bit_idx <= 0;
                when s_data =>
                  if bit_idx = 7 then state <= s_parity; else bit_idx <= bit_idx + 1; end if;
                when s_parity => state <= s_stop;
                when others => state <= s_idle;
              end case;
            end if;
        end case;
      end if;
    end if;
  end process;

  trace : process (state)
  begin
    if state'event then
      report "tx state " & state_type'image(state) & " after " & state_type'image(state'last_value);
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture test of tb is
  constant BIT_TIME : time := 40 ns;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start, tx, busy : std_logic := '0';
  signal data : std_logic_vector(7 downto 0);
  signal stop_clk : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clk;
  dut : entity work.uart_tx generic map (CLKS_PER_BIT => 4) port map (clk, rst, start, data, tx, busy);

  driver : process
  begin
    wait for 20 ns;
    rst <= '0';
    for k in 0 to 1 loop
      wait until rising_edge(clk);
      data <= x"A7" when k = 0 else x"3C";
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until busy = '0';
    end loop;
    wait for 50 ns;
    stop_clk <= true;
    wait;
  end process;

  receiver : process
    variable byte : std_logic_vector(7 downto 0);
    variable par : std_logic;
  begin
    wait until falling_edge(tx);
    wait for BIT_TIME / 2;
    assert tx = '0' report "false start bit" severity error;
    for i in 0 to 7 loop
      wait for BIT_TIME;
      byte(i) := tx;
    end loop;
    wait for BIT_TIME;
    par := tx;
    wait for BIT_TIME;
    report "received " & to_hstring(byte) & " parity " & std_logic'image(par) & " stop " & std_logic'image(tx)
     ;
    assert par = xor byte report "parity error" severity error;
  end process;
end test;
