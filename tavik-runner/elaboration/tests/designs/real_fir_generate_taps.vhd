-- A transposed-form FIR filter whose taps are a for-generate of multiply-accumulate cells in signed
-- arithmetic, with coefficients quantised from a windowed-sinc design at elaboration; the test bench
-- drives an impulse, a step and a two-tone signal and checks every output against a real-valued model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package fir_pkg is
  constant TAPS : positive := 11;
  constant COEF_BITS : positive := 12;
  constant DATA_BITS : positive := 10;
  constant ACC_BITS : positive := DATA_BITS + COEF_BITS + 4;
  type real_array is array (natural range <>) of real;
  type coef_array is array (0 to TAPS - 1) of signed(COEF_BITS - 1 downto 0);

  function design_lowpass(n : positive; cutoff : real) return real_array;
  function quantise(h : real_array) return coef_array;
  constant H_REAL : real_array(0 to TAPS - 1);
  constant H_FIXED : coef_array;
end package;

package body fir_pkg is
  function design_lowpass(n : positive; cutoff : real) return real_array is
    variable h : real_array(0 to n - 1);
    variable m, x, w, total : real;
  begin
    m := real(n - 1) / 2.0;
    total := 0.0;
    for i in h'range loop
      x := real(i) - m;
      if x = 0.0 then
        h(i) := 2.0 * cutoff;
      else
        h(i) := sin(MATH_2_PI * cutoff * x) / (MATH_PI * x);
      end if;
      -- Hamming window.
      w := 0.54 - 0.46 * cos(MATH_2_PI * real(i) / real(n - 1));
      h(i) := h(i) * w;
      total := total + h(i);
    end loop;
    for i in h'range loop
      h(i) := h(i) / total;
    end loop;
    return h;
  end function;

  function quantise(h : real_array) return coef_array is
    variable c : coef_array;
  begin
    for i in c'range loop
      c(i) := to_signed(integer(round(h(i) * 2.0 ** (COEF_BITS - 2))), COEF_BITS);
    end loop;
    return c;
  end function;

  constant H_REAL : real_array(0 to TAPS - 1) := design_lowpass(TAPS, 0.2);
  constant H_FIXED : coef_array := quantise(H_REAL);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

entity mac_cell is
  generic (COEF : signed(COEF_BITS - 1 downto 0));
  port (
    clk, rst, ce : in std_logic;
    x : in signed(DATA_BITS - 1 downto 0);
    acc_in : in signed(ACC_BITS - 1 downto 0);
    acc_out : out signed(ACC_BITS - 1 downto 0));
end entity;

architecture rtl of mac_cell is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        acc_out <= (others => '0');
      elsif ce = '1' then
        acc_out <= acc_in + resize(x * COEF, ACC_BITS);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fir_pkg.all;

entity fir is
  port (
    clk, rst, ce : in std_logic;
    x : in signed(DATA_BITS - 1 downto 0);
    y : out signed(ACC_BITS - 1 downto 0));
end entity;

architecture transposed of fir is
  type acc_chain is array (0 to TAPS) of signed(ACC_BITS - 1 downto 0);
  signal chain : acc_chain;
begin
  chain(TAPS) <= (others => '0');

  taps_gen : for k in 0 to TAPS - 1 generate
    cell : entity work.mac_cell
      generic map (COEF => H_FIXED(k))
      port map (clk => clk, rst => rst, ce => ce, x => x, acc_in => chain(k + 1), acc_out => chain(k));
  end generate;

  y <= chain(0);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.fir_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant PERIOD : time := 10 ns;
  constant SAMPLES : positive := 48;
  constant SCALE : real := 2.0 ** (COEF_BITS - 2);

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ce : std_logic := '0';
  signal x : signed(DATA_BITS - 1 downto 0) := (others => '0');
  signal y : signed(ACC_BITS - 1 downto 0);
  signal done : boolean := false;

  function stimulus(phase, n : natural) return integer is
  begin
    case phase is
      when 0 => if n = 0 then return 400; else return 0; end if;
      when 1 => return 300;
      when others =>
        return integer(round(200.0 * sin(MATH_2_PI * 0.03 * real(n)) + 150.0 * sin(MATH_2_PI * 0.41 * real(n))));
    end case;
  end function;
begin
  clk <= not clk after PERIOD / 2 when not done;

  dut : entity work.fir port map (clk => clk, rst => rst, ce => ce, x => x, y => y);

  process
    type history_t is array (0 to TAPS - 1) of integer;
    variable history : history_t;
    variable model, model_quantised, got, worst_q : real;
    variable errors, checked : natural := 0;
    variable sum_coef : integer := 0;
    variable inputs : natural;
  begin
    for i in H_FIXED'range loop
      sum_coef := sum_coef + to_integer(H_FIXED(i));
    end loop;
    report "coefficients: centre " & integer'image(to_integer(H_FIXED(TAPS / 2))) & " edge "
      & integer'image(to_integer(H_FIXED(0))) & " sum " & integer'image(sum_coef) & " hex "
      & to_hstring(H_FIXED(TAPS / 2)) & " real centre " & to_string(H_REAL(TAPS / 2), "%.5f");
    wait for 2 * PERIOD;
    rst <= '0';
    for phase in 0 to 2 loop
      history := (others => 0);
      worst_q := 0.0;
      inputs := 0;
      for n in 0 to SAMPLES - 1 loop
        wait until rising_edge(clk);
        ce <= '1';
        x <= to_signed(stimulus(phase, n), DATA_BITS);
        wait until falling_edge(clk);
        if inputs > 0 then
          model := 0.0;
          model_quantised := 0.0;
          for k in 0 to TAPS - 1 loop
            model := model + H_REAL(k) * real(history(k));
            model_quantised := model_quantised + real(to_integer(H_FIXED(k))) * real(history(k));
          end loop;
          got := real(to_integer(y));
          checked := checked + 1;
          if got /= model_quantised then
            errors := errors + 1;
            if errors < 4 then
              report "phase " & integer'image(phase) & " sample " & integer'image(n) & ": y = "
                & integer'image(to_integer(y)) & ", model " & real'image(model_quantised) severity error;
            end if;
          end if;
          worst_q := realmax(worst_q, abs (got / SCALE - model));
        end if;
        history := stimulus(phase, n) & history(0 to TAPS - 2);
        inputs := inputs + 1;
        if n = SAMPLES - 1 then
          report "phase " & integer'image(phase) & " last y " & integer'image(to_integer(y)) & " ("
            & to_string(got / SCALE, "%8.3f") & ") quantisation error < 2: " & boolean'image(worst_q < 2.0);
        end if;
      end loop;
      -- Flush the pipeline between phases.
      wait until rising_edge(clk);
      ce <= '0';
      rst <= '1';
      wait until rising_edge(clk);
      rst <= '0';
    end loop;
    report integer'image(checked) & " outputs checked, " & integer'image(errors) & " mismatches";
    done <= true;
    wait;
  end process;
end architecture;
