library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_arith.all;

entity uart_tx is
  generic (clks_per_bit : integer := 8);
  port (
    clk, rst : in std_logic;
    start    : in std_logic;
    data     : in std_logic_vector(7 downto 0);
    tx       : out std_logic;
    busy     : buffer std_logic
  );
end entity;

architecture rtl of uart_tx is
  signal baud : std_logic_vector(7 downto 0);
  signal shreg : std_logic_vector(9 downto 0);
  signal nbits : std_logic_vector(3 downto 0);
begin
  process (clk, rst)
  begin
    if rst = '1' then
      baud <= (others => '0');
      shreg <= (others => '1');
      nbits <= (others => '0');
      busy <= '0';
    elsif clk'event and clk = '1' then
      if busy = '0' then
        if start = '1' then
          shreg <= '1' & data & '0';
          busy <= '1';
          baud <= (others => '0');
          nbits <= (others => '0');
        end if;
      elsif baud = clks_per_bit - 1 then
        baud <= (others => '0');
        shreg <= '1' & shreg(9 downto 1);
        if nbits = 9 then
          busy <= '0';
        else
          nbits <= nbits + 1;
        end if;
      else
        baud <= baud + 1;
      end if;
    end if;
  end process;
  tx <= shreg(0) when busy = '1' else '1';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  constant bit_time : time := 80 ns;
  signal clk : std_logic := '0';
  signal rst, start, tx, busy : std_logic := '0';
  signal data : std_logic_vector(7 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.uart_tx generic map (clks_per_bit => 8) port map (clk, rst, start, data, tx, busy);

  stim : process
    type bytes_t is array (natural range <>) of integer;
    constant bytes : bytes_t := (16#55#, 16#A3#, 0, 255);
  begin
    rst <= '1';
    wait for 20 ns;
    rst <= '0';
    for i in bytes'range loop
      wait until clk'event and clk = '1';
      data <= conv_std_logic_vector(bytes(i), 8);
      start <= '1';
      wait until clk'event and clk = '1';
      start <= '0';
      wait until busy = '0';
    end loop;
    wait for 200 ns;
    stop <= true;
    wait;
  end process;

  rx : process
    variable byte : std_logic_vector(7 downto 0);
  begin
    loop
      wait until tx = '0' or stop;
      exit when stop;
      wait for bit_time / 2;
      assert tx = '0' report "start bit lost" severity error;
      for i in 0 to 7 loop
        wait for bit_time;
        byte(i) := tx;
      end loop;
      wait for bit_time;
      assert tx = '1' report "stop bit missing" severity error;
      report "received " & integer'image(conv_integer(byte)) & " at " & time'image(now);
    end loop;
    wait;
  end process;
end architecture;
