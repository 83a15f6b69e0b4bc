context proj_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use ieee.math_real.all;
end context;

context work.proj_ctx;
package util_pkg is
  function log2ceil(n : positive) return natural;
  function ite(c : boolean; a, b : natural) return natural;
  function ite(c : boolean; a, b : std_logic) return std_logic;
  function to_sl(b : boolean) return std_logic;
  function parity(v : std_logic_vector) return std_logic;
  function hex(v : std_logic_vector) return string;
  function str_pad(s : string; n : natural) return string;
  type natural_vector is array (natural range <>) of natural;
end package;
package body util_pkg is
  function log2ceil(n : positive) return natural is
  begin
    return natural(ceil(log2(real(n))));
  end function;
  function ite(c : boolean; a, b : natural) return natural is
  begin
    if c then return a; end if; return b;
  end function;
  function ite(c : boolean; a, b : std_logic) return std_logic is
  begin
    if c then return a; end if; return b;
  end function;
  function to_sl(b : boolean) return std_logic is
  begin
    return ite(b, '1', '0');
  end function;
  function parity(v : std_logic_vector) return std_logic is
  begin
    return xor v;
  end function;
  function hex(v : std_logic_vector) return string is
  begin
    return "0x" & to_hstring(v);
  end function;
  function str_pad(s : string; n : natural) return string is
    variable r : string(1 to n) := (others => ' ');
  begin
    r(1 to minimum(n, s'length)) := s(s'low to s'low + minimum(n, s'length) - 1);
    return r;
  end function;
end package body;

context work.proj_ctx;
use work.util_pkg.all;
entity uart_tx is
  generic (CLKS_PER_BIT : positive := 4; PARITY_EN : boolean := true; DATA_BITS : positive := 8);
  port (clk, rst : in std_logic; data : in std_logic_vector(DATA_BITS - 1 downto 0); start : in std_logic;
        busy : out std_logic; tx : out std_logic);
end entity;
architecture rtl of uart_tx is
  constant FRAME : positive := 1 + DATA_BITS + ite(PARITY_EN, 1, 0) + 1;
  signal shreg : std_logic_vector(FRAME - 1 downto 0) := (others => '1');
  signal bitcnt : natural range 0 to FRAME := 0;
  signal clkcnt : unsigned(log2ceil(CLKS_PER_BIT + 1) - 1 downto 0) := (others => '0');
begin
  busy <= to_sl(bitcnt /= 0);
  tx <= shreg(0);
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        shreg <= (others => '1');
        bitcnt <= 0;
      elsif bitcnt = 0 then
        if start = '1' then
          if PARITY_EN then
            shreg <= '1' & parity(data) & data & '0';
          else
            shreg(FRAME - 1 downto 0) <= '1' & data & '0';
          end if;
          bitcnt <= FRAME;
          clkcnt <= (others => '0');
        end if;
      elsif clkcnt = CLKS_PER_BIT - 1 then
        clkcnt <= (others => '0');
        shreg <= '1' & shreg(FRAME - 1 downto 1);
        bitcnt <= bitcnt - 1;
      else
        clkcnt <= clkcnt + 1;
      end if;
    end if;
  end process;
end architecture;

context work.proj_ctx;
use work.util_pkg.all;
entity uart_rx is
  generic (CLKS_PER_BIT : positive := 4; PARITY_EN : boolean := true; DATA_BITS : positive := 8);
  port (clk : in std_logic; rx : in std_logic; data : out std_logic_vector(DATA_BITS - 1 downto 0);
        valid : out std_logic; perr : out std_logic);
end entity;
architecture rtl of uart_rx is
  type state_t is (idle, start_bit, data_st, parity_bit, stop_bit);
  signal state : state_t := idle;
  signal cnt : natural := 0;
  signal idx : natural range 0 to DATA_BITS - 1 := 0;
  signal sh : std_logic_vector(DATA_BITS - 1 downto 0);
  signal frames : natural := 0;
begin
  process (clk)
    variable half : natural;
  begin
    if rising_edge(clk) then
      valid <= '0';
      half := CLKS_PER_BIT / 2;
      case state is
        when idle =>
          if rx = '0' then state <= start_bit; cnt <= 0; end if;
        when start_bit =>
          if cnt = half then
            cnt <= 0;
            state <= data_st when rx = '0' else idle;
            idx <= 0;
          else
            cnt <= cnt + 1;
          end if;
        when data_st =>
          if cnt = CLKS_PER_BIT - 1 then
            cnt <= 0;
            sh(idx) <= rx;
            if idx = DATA_BITS - 1 then
              state <= parity_bit when PARITY_EN else stop_bit;
            else
              idx <= idx + 1;
            end if;
          else
            cnt <= cnt + 1;
          end if;
        when parity_bit =>
          if cnt = CLKS_PER_BIT - 1 then
            cnt <= 0;
            perr <= parity(sh) xor rx;
            state <= stop_bit;
          else
            cnt <= cnt + 1;
          end if;
        when stop_bit =>
          if cnt = CLKS_PER_BIT - 1 then
            cnt <= 0;
            state <= idle;
            data <= sh;
            valid <= rx;
            frames <= frames + 1;
          else
            cnt <= cnt + 1;
          end if;
      end case;
    end if;
  end process;
end architecture;

context work.proj_ctx;
use work.util_pkg.all;
entity tb is
  generic (CPB : positive := 5);
end entity;
architecture sim of tb is
  component uart_tx is
    generic (CLKS_PER_BIT : positive := 4; PARITY_EN : boolean := true; DATA_BITS : positive := 8);
    port (clk, rst : in std_logic; data : in std_logic_vector(DATA_BITS - 1 downto 0); start : in std_logic;
          busy : out std_logic; tx : out std_logic);
  end component;
  signal clk, rst, start, busy, line_s, valid, perr : std_logic := '0';
  signal data_tx, data_rx : std_logic_vector(7 downto 0);
  signal stop_sim : boolean := false;
  constant PATTERN : natural_vector := (16#55#, 16#a3#, 16#00#, 16#ff#, 16#81#);
  signal received : natural := 0;
begin
  clk <= not clk after 5 ns when not stop_sim;
  tx_i : uart_tx generic map (CLKS_PER_BIT => CPB) port map (clk, rst, data_tx, start, busy, line_s);
  rx_i : entity work.uart_rx generic map (CLKS_PER_BIT => CPB) port map (clk => clk, rx => line_s, data => data_rx, valid => valid, perr => perr);
  stim : process
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for i in PATTERN'range loop
      data_tx <= std_logic_vector(to_unsigned(PATTERN(i), 8));
      start <= '1';
      wait until rising_edge(clk);
      start <= '0';
      wait until rising_edge(clk) and busy = '0';
      wait until rising_edge(clk);
    end loop;
    wait for 20 * CPB * 10 ns;
    report "frames seen by rx " & integer'image(<<signal rx_i.frames : natural>>) & " received " & integer'image(received);
    assert received = PATTERN'length report "lost frames" severity error;
    stop_sim <= true;
    wait;
  end process;
  check : process (clk)
  begin
    if rising_edge(clk) and valid = '1' then
      report str_pad("rx", 4) & hex(data_rx) & " perr " & std_logic'image(perr) & " expect " & hex(std_logic_vector(to_unsigned(PATTERN(received), 8)));
      assert data_rx = std_logic_vector(to_unsigned(PATTERN(received), 8)) report "data mismatch" severity error;
      received <= received + 1;
    end if;
  end process;
end architecture;
