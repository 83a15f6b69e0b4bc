library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fir_pkg is
  type coef_array is array (natural range <>) of integer;
  type sample_array is array (natural range <>) of signed;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

-- Direct-form FIR: delay line of signed samples, multiply-accumulate in a wide accumulator,
-- rounded and saturated back to the output width.
entity fir is
  generic (
    IN_W    : positive := 12;
    COEF_W  : positive := 10;
    OUT_W   : positive := 12;
    SHIFT   : natural  := 9;
    COEFS   : coef_array);
  port (
    clk, rst  : in  std_logic;
    in_valid  : in  std_logic;
    din       : in  signed(IN_W - 1 downto 0);
    out_valid : out std_logic;
    dout      : out signed(OUT_W - 1 downto 0));
end entity;

architecture rtl of fir is
  constant TAPS  : positive := COEFS'length;
  constant ACC_W : positive := IN_W + COEF_W + 4;
  alias c : coef_array(0 to TAPS - 1) is COEFS;
  signal delay : sample_array(0 to TAPS - 1)(IN_W - 1 downto 0) := (others => (others => '0'));
begin
  process (clk)
    variable acc  : signed(ACC_W - 1 downto 0);
    variable line : sample_array(0 to TAPS - 1)(IN_W - 1 downto 0);
    variable rounded : signed(ACC_W - 1 downto 0);
    constant MAX_OUT : signed(OUT_W - 1 downto 0) := to_signed(2 ** (OUT_W - 1) - 1, OUT_W);
    constant MIN_OUT : signed(OUT_W - 1 downto 0) := to_signed(-2 ** (OUT_W - 1), OUT_W);
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        delay <= (others => (others => '0'));
        dout  <= (others => '0');
      elsif in_valid = '1' then
        line(0) := din;
        line(1 to TAPS - 1) := delay(0 to TAPS - 2);
        delay <= line;
        acc := (others => '0');
        for k in 0 to TAPS - 1 loop
          acc := acc + resize(line(k) * to_signed(c(k), COEF_W), ACC_W);
        end loop;
        rounded := shift_right(acc + to_signed(2 ** (SHIFT - 1), ACC_W), SHIFT);
        if rounded > resize(MAX_OUT, ACC_W) then
          dout <= MAX_OUT;
        elsif rounded < resize(MIN_OUT, ACC_W) then
          dout <= MIN_OUT;
        else
          dout <= resize(rounded, OUT_W);
        end if;
        out_valid <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant COEFS : coef_array := (-12, 0, 77, 128, 190, 128, 77, 0, -12);
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal in_valid, out_valid : std_logic := '0';
  signal din  : signed(11 downto 0) := (others => '0');
  signal dout : signed(11 downto 0);
  signal running : boolean := true;

  function model(x : integer_vector; n : natural) return integer is
    variable acc : integer := 0;
    variable r : integer;
  begin
    for k in COEFS'range loop
      if n >= k then
        acc := acc + x(n - k) * COEFS(k);
      end if;
    end loop;
    -- round half up, arithmetic shift
    r := (acc + 256) / 512;
    if (acc + 256) < 0 and (acc + 256) mod 512 /= 0 then
      r := r - 1;
    end if;
    return maximum(-2048, minimum(2047, r));
  end function;
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.fir
    generic map (IN_W => 12, COEF_W => 10, OUT_W => 12, SHIFT => 9, COEFS => COEFS)
    port map (clk, rst, in_valid, din, out_valid, dout);

  process
    constant N : natural := 24;
    variable x : integer_vector(0 to N - 1);
    variable expect : integer;
    variable errors : natural := 0;
    variable sum : integer := 0;
  begin
    -- impulse, step, then full-scale alternating samples that saturate
    for i in x'range loop
      if i = 0 then x(i) := 1000;
      elsif i < 8 then x(i) := 0;
      elsif i < 16 then x(i) := -700;
      elsif i mod 2 = 0 then x(i) := 2047;
      else x(i) := -2048 + i;
      end if;
    end loop;
    wait for 12 ns;
    rst <= '0';
    for i in x'range loop
      wait until rising_edge(clk);
      din <= to_signed(x(i), 12);
      in_valid <= '1';
      wait until rising_edge(clk);
      in_valid <= '0';
      wait until falling_edge(clk);
      assert out_valid = '1' report "no output" severity failure;
      expect := model(x, i);
      if to_integer(dout) /= expect then
        errors := errors + 1;
        report "sample " & integer'image(i) & ": " & integer'image(to_integer(dout))
          & " expected " & integer'image(expect) severity error;
      end if;
      sum := sum + to_integer(dout);
    end loop;
    report "FIR outputs checked: " & integer'image(errors) & " errors, sum " & integer'image(sum)
      & ", last " & to_string(dout);
    running <= false;
    wait;
  end process;
end architecture;
