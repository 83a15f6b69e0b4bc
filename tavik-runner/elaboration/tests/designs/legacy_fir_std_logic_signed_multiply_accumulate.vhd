-- four-tap FIR filter with Synopsys signed arithmetic on std_logic_vector
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;
entity fir4 is
  generic (W : integer := 8);
  port (clk, rst : in std_logic; x : in std_logic_vector(W - 1 downto 0); y : out std_logic_vector(2 * W + 1 downto 0));
end fir4;
architecture rtl of fir4 is
  type taps_t is array (0 to 3) of std_logic_vector(W - 1 downto 0);
  constant COEF : taps_t := (conv_std_logic_vector(3, W), conv_std_logic_vector(-5, W), conv_std_logic_vector(7, W), conv_std_logic_vector(-2, W));
  signal d : taps_t;
begin
  process (clk, rst)
    variable acc : std_logic_vector(2 * W + 1 downto 0);
  begin
    if rst = '1' then
      d <= (others => (others => '0'));
      y <= (others => '0');
    elsif clk'event and clk = '1' then
      d <= x & d(0 to 2);
      acc := (others => '0');
      for i in 0 to 3 loop
        acc := acc + (d(i) * COEF(i));
      end loop;
      y <= acc;
    end if;
  end process;
end rtl;
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_signed.all;
entity tb is end tb;
architecture beh of tb is
  signal clk, rst : std_logic := '1';
  signal x : std_logic_vector(7 downto 0) := (others => '0');
  signal y : std_logic_vector(17 downto 0);
  signal running : boolean := true;
  type int_arr is array (natural range <>) of integer;
  constant stim : int_arr := (1, 0, 0, 0, 0, 127, -128, 100, -1, 55, 0, 0, 0, 0);
begin
  clk <= not clk after 5 ns when running else '0';
  dut : entity work.fir4 generic map (8) port map (clk, rst, x, y);
  process
    variable ref : int_arr(0 to 3) := (others => 0);
    variable expect : integer;
    constant c : int_arr := (3, -5, 7, -2);
  begin
    wait for 12 ns;
    rst <= '0';
    for k in stim'range loop
      wait until falling_edge(clk);
      x <= conv_std_logic_vector(stim(k), 8);
      wait until rising_edge(clk);
      wait for 1 ns;
      expect := 0;
      for i in 0 to 3 loop expect := expect + ref(i) * c(i); end loop;
      ref := stim(k) & ref(0 to 2);
      report "k=" & integer'image(k) & " y=" & integer'image(conv_integer(y)) & " expect=" & integer'image(expect);
      assert conv_integer(y) = expect report "mismatch" severity error;
    end loop;
    running <= false;
    wait;
  end process;
end beh;
