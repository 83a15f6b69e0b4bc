library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive := 8);
  port (clk : in std_logic; rst : in std_logic;
        data : in std_logic_vector(7 downto 0); valid : in std_logic;
        ready : out std_logic; tx : out std_logic);
end entity;

architecture rtl of uart_tx is
  type state_t is (IDLE, START, DATA_BITS, STOP);
  signal state : state_t := IDLE;
  signal cnt : natural range 0 to CLKS_PER_BIT - 1 := 0;
  signal bit_idx : natural range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
begin
  ready <= '1' when state = IDLE else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE; tx <= '1'; cnt <= 0; bit_idx <= 0;
      else
        case state is
          when IDLE =>
            tx <= '1';
            if valid = '1' then
              shreg <= data; state <= START; cnt <= 0;
            end if;
          when START =>
            tx <= '0';
            if cnt = CLKS_PER_BIT - 1 then cnt <= 0; state <= DATA_BITS; bit_idx <= 0;
            else cnt <= cnt + 1; end if;
          when DATA_BITS =>
            tx <= shreg(bit_idx);
            if cnt = CLKS_PER_BIT - 1 then
              cnt <= 0;
              if bit_idx = 7 then state <= STOP; else bit_idx <= bit_idx + 1; end if;
            else cnt <= cnt + 1; end if;
          when STOP =>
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
entity uart_rx is
  generic (CLKS_PER_BIT : positive := 8);
  port (clk, rst, rx : in std_logic;
        data : out std_logic_vector(7 downto 0); valid : out std_logic);
end entity;

architecture rtl of uart_rx is
  type state_t is (IDLE, START, DATA_BITS, STOP);
  signal state : state_t := IDLE;
  signal cnt : integer range 0 to CLKS_PER_BIT := 0;
  signal bit_idx : integer range 0 to 7 := 0;
  signal rx_s : std_logic_vector(1 downto 0) := "11";
begin
  process (clk)
    variable sh : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      rx_s <= rx_s(0) & rx;
      valid <= '0';
      if rst = '1' then
        state <= IDLE; cnt <= 0;
      else
        case state is
          when IDLE =>
            if rx_s(1) = '0' then state <= START; cnt <= 0; end if;
          when START =>
            if cnt = CLKS_PER_BIT / 2 - 1 then
              if rx_s(1) = '0' then state <= DATA_BITS; cnt <= 0; bit_idx <= 0;
              else state <= IDLE; end if;
            else cnt <= cnt + 1; end if;
          when DATA_BITS =>
            if cnt = CLKS_PER_BIT - 1 then
              cnt <= 0;
              data(bit_idx) <= rx_s(1);
              if bit_idx = 7 then state <= STOP; else bit_idx <= bit_idx + 1; end if;
            else cnt <= cnt + 1; end if;
          when STOP =>
            if cnt = CLKS_PER_BIT - 1 then
              cnt <= 0; state <= IDLE; valid <= rx_s(1);
            else cnt <= cnt + 1; end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
entity tb is
end entity;

architecture sim of tb is
  constant BAUD_DIV : positive := 6;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal txd, rdy, vin, vout : std_logic;
  signal din, dout : std_logic_vector(7 downto 0);
  signal done : boolean := false;
  type byte_arr is array (natural range <>) of std_logic_vector(7 downto 0);
begin
  clk <= not clk after 5 ns when not done;
  tx0 : entity work.uart_tx generic map (CLKS_PER_BIT => BAUD_DIV)
    port map (clk => clk, rst => rst, data => din, valid => vin, ready => rdy, tx => txd);
  rx0 : entity work.uart_rx generic map (BAUD_DIV)
    port map (clk, rst, txd, dout, vout);

  stim : process
    variable s1, s2 : positive := 42;
    variable r : real;
    variable b : std_logic_vector(7 downto 0);
  begin
    vin <= '0'; din <= x"00";
    wait for 22 ns; rst <= '0';
    for i in 0 to 39 loop
      uniform(s1, s2, r);
      b := std_logic_vector(to_unsigned(integer(floor(r * 256.0)), 8));
      wait until rising_edge(clk) and rdy = '1';
      din <= b; vin <= '1';
      wait until rising_edge(clk);
      vin <= '0';
      wait until rising_edge(clk);
    end loop;
    wait;
  end process;

  check : process
    variable s1, s2 : positive := 42;
    variable r : real;
    variable b : std_logic_vector(7 downto 0);
    variable errors, sum : natural := 0;
  begin
    for i in 0 to 39 loop
      uniform(s1, s2, r);
      b := std_logic_vector(to_unsigned(integer(floor(r * 256.0)), 8));
      wait until rising_edge(clk) and vout = '1';
      if dout /= b then errors := errors + 1;
        report "byte " & integer'image(i) & " got " & to_hstring(dout) & " exp " & to_hstring(b) severity error;
      end if;
      sum := sum + to_integer(unsigned(dout));
      if i < 3 then report "rx " & to_hstring(dout) & " at " & time'image(now); end if;
    end loop;
    report "received 40 bytes, sum=" & integer'image(sum) & " errors=" & integer'image(errors);
    done <= true;
    std.env.finish;
  end process;
end architecture;
