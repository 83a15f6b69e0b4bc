library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive := 4);
  port (clk, rst : in std_ulogic; start : in std_ulogic; data : in std_ulogic_vector(7 downto 0);
        tx : out std_ulogic; busy : out std_ulogic);
end entity;

architecture rtl of uart_tx is
  type state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state : state_t;
  signal shreg : std_ulogic_vector(7 downto 0);
  signal bitn : natural range 0 to 7;
  signal tick : natural range 0 to CLKS_PER_BIT - 1;
begin
  process (clk, rst)
  begin
    if rst = '1' then
      state <= IDLE; tx <= '1'; busy <= '0'; tick <= 0; bitn <= 0; shreg <= (others => '0');
    elsif rising_edge(clk) then
      case state is
        when IDLE =>
          tx <= '1'; busy <= '0';
          if start = '1' then
            shreg <= data; state <= START_BIT; busy <= '1'; tick <= 0;
          end if;
        when START_BIT | DATA_BITS | STOP_BIT =>
          if state = START_BIT then tx <= '0';
          elsif state = DATA_BITS then tx <= shreg(0);
          else tx <= '1';
          end if;
          if tick = CLKS_PER_BIT - 1 then
            tick <= 0;
            case state is
              when START_BIT => state <= DATA_BITS; bitn <= 0;
              when DATA_BITS =>
                shreg <= '0' & shreg(7 downto 1);
                if bitn = 7 then state <= STOP_BIT; else bitn <= bitn + 1; end if;
              when others => state <= IDLE;
            end case;
          else
            tick <= tick + 1;
          end if;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_rx is
  generic (CLKS_PER_BIT : positive := 4);
  port (clk : in std_ulogic; rx : in std_ulogic; data : out std_ulogic_vector(7 downto 0);
        valid : out std_ulogic);
end entity;

architecture rtl of uart_rx is
begin
  process
    variable d : std_ulogic_vector(7 downto 0);
  begin
    valid <= '0';
    wait until rising_edge(clk) and rx = '0';
    for i in 1 to CLKS_PER_BIT + CLKS_PER_BIT / 2 loop
      wait until rising_edge(clk);
    end loop;
    for b in 0 to 7 loop
      d(b) := rx;
      for i in 1 to CLKS_PER_BIT loop
        wait until rising_edge(clk);
      end loop;
    end loop;
    if rx = '1' then
      data <= d; valid <= '1';
      wait until rising_edge(clk);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, start, line, busy, valid : std_ulogic := '0';
  signal txd, rxd : std_ulogic_vector(7 downto 0);
  signal stop : boolean := false;
  type bytes_t is array (natural range <>) of std_ulogic_vector(7 downto 0);
  constant msg : bytes_t := (x"A5", x"3C", x"00", x"FF", 8ux"7");
  signal got : natural := 0;
begin
  clk <= not clk after 5 ns when not stop;
  tx : entity work.uart_tx generic map (CLKS_PER_BIT => 3) port map (clk, rst, start, txd, line, busy);
  rx : entity work.uart_rx generic map (CLKS_PER_BIT => 3) port map (clk => clk, rx => line, data => rxd,
                                                                      valid => valid);
  monitor : process (clk)
  begin
    if rising_edge(clk) and valid = '1' then
      report "rx " & to_hstring(rxd) & " expected " & to_hstring(msg(got));
      assert rxd = msg(got) severity error;
      got <= got + 1;
    end if;
  end process;

  driver : process
  begin
    rst <= '1';
    wait for 20 ns;
    rst <= '0';
    for i in msg'range loop
      wait until rising_edge(clk) and busy = '0';
      txd <= msg(i);
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and busy = '0';
    end loop;
    wait for 200 ns;
    report "received " & integer'image(got) & " at " & time'image(now);
    assert got = msg'length severity failure;
    stop <= true;
    wait;
  end process;
end architecture;
