library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive := 4);
  port (clk, rst : in std_logic;
        start : in std_logic;
        data : in std_logic_vector(7 downto 0);
        tx : out std_logic;
        busy : out std_logic);
end entity;

architecture rtl of uart_tx is
  type state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state : state_t := IDLE;
  signal cnt : natural range 0 to CLKS_PER_BIT - 1 := 0;
  signal idx : natural range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0);
begin
  busy <= '0' when state = IDLE else '1';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE; tx <= '1'; cnt <= 0; idx <= 0;
      else
        case state is
          when IDLE =>
            tx <= '1';
            if start = '1' then
              shreg <= data; state <= START_BIT; cnt <= 0;
            end if;
          when START_BIT =>
            tx <= '0';
            if cnt = CLKS_PER_BIT - 1 then cnt <= 0; state <= DATA_BITS; idx <= 0;
            else cnt <= cnt + 1; end if;
          when DATA_BITS =>
            tx <= shreg(idx);
            if cnt = CLKS_PER_BIT - 1 then
              cnt <= 0;
              if idx = 7 then state <= STOP_BIT; else idx <= idx + 1; end if;
            else cnt <= cnt + 1; end if;
          when STOP_BIT =>
            tx <= '1';
            if cnt = CLKS_PER_BIT - 1 then cnt <= 0; state <= IDLE;
            else cnt <= cnt + 1; end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;

entity tb is end;
architecture sim of tb is
  constant CPB : positive := 4;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal start : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => '0');
  signal tx, busy : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.uart_tx generic map (CLKS_PER_BIT => CPB)
    port map (clk => clk, rst => rst, start => start, data => data, tx => tx, busy => busy);

  stim : process
    procedure send(b : std_logic_vector(7 downto 0)) is
    begin
      wait until rising_edge(clk);
      data <= b; start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until busy = '0';
    end procedure;
  begin
    wait for 22 ns;
    rst <= '0';
    send(x"A5");
    send(x"3C");
    wait for 100 ns;
    done <= true;
    report "stim done at " & time'image(now);
    wait;
  end process;

  mon : process
    variable b : std_logic_vector(7 downto 0);
    variable n : natural := 0;
  begin
    wait until falling_edge(tx);
    wait for CPB * 10 ns / 2;
    assert tx = '0' report "bad start bit" severity error;
    for i in 0 to 7 loop
      wait for CPB * 10 ns;
      b(i) := tx;
    end loop;
    wait for CPB * 10 ns;
    assert tx = '1' report "bad stop bit" severity error;
    n := n + 1;
    report "received byte " & integer'image(n) & ": 0x" & to_hstring(b) & " = " & integer'image(to_integer(unsigned(b)));
  end process;
end architecture;
