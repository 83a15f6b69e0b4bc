-- Feeds two tones through the chain and compares each stage with a model in reals; the outputs
-- go to a text file that is read back and echoed.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;
library dsp_lib;
use dsp_lib.all;
library legacy_lib;
use legacy_lib.legacy_util.all;

entity tb is
end entity tb;

architecture sim of tb is
  constant COEFS     : integer_vector := (1, 3, 7, 12, 7, 3, 1);
  constant IN_W      : positive := 12;
  constant R         : positive := 4;
  constant GAIN      : real     := 0.0390625;
  constant N_SAMPLES : positive := 96;

  type real_array_t is array (natural range <>) of real;

  function stimulus return real_array_t is
    variable x : real_array_t(0 to N_SAMPLES - 1);
  begin
    for n in x'range loop
      x(n) := round(1000.0 * sin(MATH_2_PI * real(n) / 16.0)
                    + 300.0 * cos(MATH_2_PI * 5.0 * real(n) / 16.0));
    end loop;
    return x;
  end function;

  function fir_model(x : real_array_t) return real_array_t is
    variable y : real_array_t(x'range) := (others => 0.0);
  begin
    for n in x'range loop
      for k in COEFS'range loop
        if n - k >= x'low then
          y(n) := y(n) + real(COEFS(k)) * x(n - k);
        end if;
      end loop;
    end loop;
    return y;
  end function;

  -- Two integrators, decimation by R, two combs.
  function cic_model(x : real_array_t) return real_array_t is
    variable y          : real_array_t(0 to x'length / R - 1);
    variable i1, i2     : real := 0.0;
    variable d1, d2     : real := 0.0;
    variable c1, c2     : real;
  begin
    for n in x'range loop
      i1 := i1 + x(n);
      i2 := i2 + i1;
      if n mod R = R - 1 then
        c1 := i2 - d1;
        d1 := i2;
        c2 := c1 - d2;
        d2 := c1;
        y(n / R) := c2;
      end if;
    end loop;
    return y;
  end function;

  constant X_IN   : real_array_t := stimulus;
  constant Y_FIR  : real_array_t := fir_model(X_IN);
  constant Y_CIC  : real_array_t := cic_model(Y_FIR);

  signal clk        : std_ulogic := '0';
  signal rst        : std_ulogic := '1';
  signal in_valid   : std_ulogic := '0';
  signal din        : signed(IN_W - 1 downto 0) := (others => '0');
  signal fir_valid  : std_ulogic;
  signal fir_out    : signed(IN_W + 7 downto 0);
  signal ref_valid  : std_ulogic;
  signal ref_out    : signed(IN_W + 7 downto 0);
  signal out_valid  : std_ulogic;
  signal dout       : signed(15 downto 0);
  signal done       : boolean := false;
  signal fir_errors : natural := 0;
begin
  clk <= not clk after 5 ns when not done;

  dut : configuration dsp_lib.dsp_chain_cfg
    generic map (COEFS => COEFS, IN_W => IN_W, R => R, GAIN => GAIN, OUT_W => 16)
    port map (clk => clk, rst => rst, in_valid => in_valid, din => din, fir_valid => fir_valid,
              fir_out => fir_out, out_valid => out_valid, dout => dout);

  -- the default architecture of the filter, beside the one the configuration picks
  u_ref : component dsp_lib.dsp_comp_pkg.fir
    generic map (COEFS => COEFS, IN_W => IN_W, OUT_W => IN_W + 8)
    port map (clk => clk, rst => rst, in_valid => in_valid, din => din, out_valid => ref_valid,
              dout => ref_out);

  stim : process
  begin
    wait for 20 ns;
    wait until falling_edge(clk);
    rst <= '0';
    for n in X_IN'range loop
      din      <= to_signed(integer(X_IN(n)), IN_W);
      in_valid <= '1';
      wait until falling_edge(clk);
      -- a gap every 10 samples
      if n mod 10 = 9 then
        in_valid <= '0';
        wait until falling_edge(clk);
      end if;
    end loop;
    in_valid <= '0';
    wait;
  end process stim;

  fir_check : process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) and fir_valid = '1' then
      assert ref_valid = '1' report "filters out of step" severity error;
      if abs (real(to_integer(fir_out)) - Y_FIR(n)) > 0.0 or ref_out /= fir_out then
        report "fir sample " & integer'image(n) & ": " & integer'image(to_integer(fir_out))
          & " / " & integer'image(to_integer(ref_out)) & ", model " & real'image(Y_FIR(n))
          severity error;
        fir_errors <= fir_errors + 1;
      end if;
      n := n + 1;
    end if;
  end process fir_check;

  out_check : process
    file results    : text;
    variable l      : line;
    variable got    : real;
    variable want   : real;
    variable errors : natural := 0;
    variable v      : integer;
    variable max_e  : real := 0.0;
  begin
    file_open(results, "chain_out.txt", write_mode);
    for m in Y_CIC'range loop
      wait until rising_edge(clk) and out_valid = '1';
      got  := real(to_integer(dout));
      want := Y_CIC(m) * GAIN;
      max_e := realmax(max_e, abs (got - want));
      if abs (got - want) > 0.5 then
        report "output " & integer'image(m) & ": " & real'image(got) & ", model "
          & real'image(want) severity error;
        errors := errors + 1;
      end if;
      write(l, m, right, 3);
      write(l, ' ');
      write(l, to_integer(dout), right, 7);
      write(l, string'(" 0x"));
      write(l, slv_to_hex(std_logic_vector(dout)));
      write(l, ' ');
      write(l, want, right, 12, 3);
      writeline(results, l);
    end loop;
    file_close(results);

    file_open(results, "chain_out.txt", read_mode);
    while not endfile(results) loop
      readline(results, l);
      if l'length > 0 then
        read(l, v);
        if v mod 6 = 0 then
          write(output, "line " & integer'image(v) & ":" & l.all & LF);
        end if;
      end if;
    end loop;
    file_close(results);

    wait for 1 ns;
    report "dsp chain: " & integer'image(errors) & " output errors, "
      & integer'image(fir_errors) & " filter errors, largest deviation "
      & real'image(max_e);
    done <= true;
    wait;
  end process out_check;
end architecture sim;
