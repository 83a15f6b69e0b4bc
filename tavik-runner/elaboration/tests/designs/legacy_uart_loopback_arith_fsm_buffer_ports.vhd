-- legacy style UART transmitter and receiver loop-back
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
entity uart_tx is
  generic (DIV : integer := 4);
  port (
    clk, rst : in std_logic;
    start    : in std_logic;
    data     : in std_logic_vector(7 downto 0);
    tx       : out std_logic;
    busy     : buffer std_logic);
end uart_tx;
architecture rtl of uart_tx is
  type st_t is (S_IDLE, S_START, S_BITS, S_STOP);
  signal st : st_t;
  signal divcnt : std_logic_vector(3 downto 0);
  signal bitcnt : std_logic_vector(2 downto 0);
  signal sh : std_logic_vector(7 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      st <= S_IDLE; tx <= '1'; busy <= '0';
      divcnt <= (others => '0'); bitcnt <= (others => '0'); sh <= (others => '0');
    elsif clk'event and clk = '1' then
      case st is
        when S_IDLE =>
          tx <= '1';
          if start = '1' and busy = '0' then
            sh <= data; busy <= '1'; st <= S_START; divcnt <= (others => '0');
          end if;
        when S_START =>
          tx <= '0';
          if divcnt = DIV - 1 then divcnt <= (others => '0'); st <= S_BITS; bitcnt <= "000";
          else divcnt <= divcnt + 1; end if;
        when S_BITS =>
          tx <= sh(0);
          if divcnt = DIV - 1 then
            divcnt <= (others => '0');
            sh <= '0' & sh(7 downto 1);
            if bitcnt = "111" then st <= S_STOP; else bitcnt <= bitcnt + 1; end if;
          else divcnt <= divcnt + 1; end if;
        when others =>
          tx <= '1';
          if divcnt = DIV - 1 then divcnt <= (others => '0'); st <= S_IDLE; busy <= '0';
          else divcnt <= divcnt + 1; end if;
      end case;
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
entity uart_rx is
  generic (DIV : integer := 4);
  port (clk, rst, rx : in std_logic; data : out std_logic_vector(7 downto 0); valid : out std_logic);
end uart_rx;
architecture rtl of uart_rx is
  signal cnt : integer range 0 to 15;
  signal nb : integer range 0 to 9;
  signal sh : std_logic_vector(7 downto 0);
  signal active : boolean;
begin
  process (clk, rst)
  begin
    if rst = '1' then
      active <= false; cnt <= 0; nb <= 0; valid <= '0'; data <= (others => '0');
    elsif clk'event and clk = '1' then
      valid <= '0';
      if not active then
        if rx = '0' then active <= true; cnt <= DIV / 2; nb <= 0; end if;
      else
        if cnt = DIV - 1 then
          cnt <= 0;
          if nb = 9 then
            active <= false;
          elsif nb = 8 then
            data <= sh; valid <= '1'; nb <= 9;
          else
            sh <= rx & sh(7 downto 1);
            nb <= nb + 1;
          end if;
        else
          cnt <= cnt + 1;
        end if;
      end if;
    end if;
  end process;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;
entity tb is end tb;
architecture beh of tb is
  component uart_tx
    generic (DIV : integer := 4);
    port (clk, rst : in std_logic; start : in std_logic; data : in std_logic_vector(7 downto 0);
          tx : out std_logic; busy : buffer std_logic);
  end component;
  component uart_rx
    generic (DIV : integer := 4);
    port (clk, rst, rx : in std_logic; data : out std_logic_vector(7 downto 0); valid : out std_logic);
  end component;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start, line_s, busy, valid : std_logic;
  signal txd, rxd : std_logic_vector(7 downto 0);
  signal stop_clk : boolean := false;
  signal errors : integer := 0;
  type mem_t is array (0 to 5) of std_logic_vector(7 downto 0);
  constant msgs : mem_t := (x"55", x"A3", x"00", x"FF", conv_std_logic_vector(77, 8), "10000001");
begin
  clk <= not clk after 5 ns when not stop_clk else clk;
  t0 : uart_tx generic map (3) port map (clk, rst, start, txd, line_s, busy);
  r0 : uart_rx generic map (DIV => 3) port map (clk, rst, line_s, rxd, valid);

  stim : process
    variable l : line;
  begin
    start <= '0'; txd <= (others => '0');
    wait for 22 ns;
    rst <= '0' after 3 ns;
    wait for 10 ns;
    for i in msgs'range loop
      wait until clk'event and clk = '1';
      txd <= msgs(i); start <= '1';
      wait until clk'event and clk = '1';
      start <= '0';
      wait until busy = '0';
      write(l, string'("sent "));
      hwrite(l, msgs(i));
      write(l, string'(" at "));
      write(l, now);
      writeline(output, l);
    end loop;
    wait for 100 ns;
    assert errors = 0 report "errors: " & integer'image(errors) severity error;
    stop_clk <= true;
    assert false report "simulation done" severity failure;
    wait;
  end process;

  mon : process
    variable l : line;
    variable k : integer := 0;
  begin
    wait until valid = '1';
    write(l, string'("recv "));
    hwrite(l, rxd);
    write(l, string'(" = "));
    write(l, conv_integer(rxd));
    writeline(output, l);
    if rxd /= msgs(k) then errors <= errors + 1; end if;
    k := k + 1;
  end process;
end beh;
