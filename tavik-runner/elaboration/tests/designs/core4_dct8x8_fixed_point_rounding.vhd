-- A JPEG-style 8x8 forward DCT in fixed point: 13-bit cosine coefficients computed from math_real at
-- elaboration, row pass then column pass in signed arithmetic with round-half-up shifts, a clocked
-- block engine taking one row per cycle, and a bench comparing with a real-valued reference.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package dct_pkg is
  constant COEF_BITS : natural := 13;
  type int_matrix is array (0 to 7, 0 to 7) of integer;
  type row_t is array (0 to 7) of signed(15 downto 0);
  type block_t is array (0 to 7) of row_t;
  function coefficients return int_matrix;
  constant C : int_matrix;
  function round_shift(x : signed; n : natural) return signed;
  function dct_1d(r : row_t) return row_t;
  function reference(b : int_matrix) return int_matrix;
end package;

package body dct_pkg is
  function coefficients return int_matrix is
    variable m : int_matrix;
    variable s : real;
  begin
    for k in 0 to 7 loop
      if k = 0 then s := sqrt(0.125); else s := 0.5; end if;
      for n in 0 to 7 loop
        m(k, n) := integer(round(s * cos(real((2 * n + 1) * k) * MATH_PI / 16.0) * 2.0 ** COEF_BITS));
      end loop;
    end loop;
    return m;
  end function;

  constant C : int_matrix := coefficients;

  -- Arithmetic shift right by n with rounding half away from minus infinity (adds half first).
  function round_shift(x : signed; n : natural) return signed is
  begin
    return shift_right(x + shift_left(to_signed(1, x'length), n - 1), n);
  end function;

  function dct_1d(r : row_t) return row_t is
    variable acc : signed(35 downto 0);
    variable y : row_t;
  begin
    for k in 0 to 7 loop
      acc := (others => '0');
      for n in 0 to 7 loop
        acc := acc + resize(r(n) * to_signed(C(k, n), 16), acc'length);
      end loop;
      y(k) := resize(round_shift(acc, COEF_BITS), 16);
    end loop;
    return y;
  end function;

  function reference(b : int_matrix) return int_matrix is
    variable r : int_matrix;
    variable acc, cu, cv : real;
  begin
    for u in 0 to 7 loop
      for v in 0 to 7 loop
        if u = 0 then cu := sqrt(0.125); else cu := 0.5; end if;
        if v = 0 then cv := sqrt(0.125); else cv := 0.5; end if;
        acc := 0.0;
        for x in 0 to 7 loop
          for y in 0 to 7 loop
            acc := acc + real(b(x, y)) * cos(real((2 * x + 1) * u) * MATH_PI / 16.0)
                                       * cos(real((2 * y + 1) * v) * MATH_PI / 16.0);
          end loop;
        end loop;
        r(u, v) := integer(round(cu * cv * acc));
      end loop;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dct_pkg.all;

-- Rows go in one per cycle; after eight the column pass runs and `done` rises with the coefficients.
entity dct8x8 is
  port (clk, start : in std_logic; row_in : in row_t; done : out std_logic; coeffs : out block_t);
end entity;

architecture rtl of dct8x8 is
  type phase_t is (IDLE, ROWS, COLS, FINISHED);
  signal phase : phase_t := IDLE;
  signal idx : natural range 0 to 7 := 0;
  signal tmp : block_t;
begin
  done <= '1' when phase = FINISHED else '0';

  process (clk)
    variable col, res : row_t;
  begin
    if rising_edge(clk) then
      case phase is
        when IDLE | FINISHED =>
          if start = '1' then
            tmp(0) <= dct_1d(row_in);
            idx <= 1;
            phase <= ROWS;
          end if;
        when ROWS =>
          tmp(idx) <= dct_1d(row_in);
          if idx = 7 then
            idx <= 0;
            phase <= COLS;
          else
            idx <= idx + 1;
          end if;
        when COLS =>
          for r in 0 to 7 loop
            col(r) := tmp(r)(idx);
          end loop;
          res := dct_1d(col);
          for r in 0 to 7 loop
            coeffs(r)(idx) <= res(r);
          end loop;
          if idx = 7 then
            phase <= FINISHED;
          else
            idx <= idx + 1;
          end if;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dct_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, start, done : std_logic := '0';
  signal row_in : row_t := (others => (others => '0'));
  signal coeffs : block_t;
  signal stop : boolean := false;

  function gradient return int_matrix is
    variable m : int_matrix;
  begin
    for x in 0 to 7 loop
      for y in 0 to 7 loop
        m(x, y) := (x * 16 + y * 4) - 128;
      end loop;
    end loop;
    return m;
  end function;

  function checker return int_matrix is
    variable m : int_matrix;
  begin
    for x in 0 to 7 loop
      for y in 0 to 7 loop
        if (x + y) mod 2 = 0 then m(x, y) := 100; else m(x, y) := -100; end if;
      end loop;
    end loop;
    return m;
  end function;

  constant FLAT : int_matrix := (others => (others => 50));
begin
  clk <= not clk after 5 ns when not stop else '0';
  dut : entity work.dct8x8 port map (clk, start, row_in, done, coeffs);

  process
    variable total_errors : natural := 0;

    procedure run_block(name : string; b : int_matrix) is
      constant ref : int_matrix := reference(b);
      variable worst, diff : natural := 0;
    begin
      for x in 0 to 7 loop
        for y in 0 to 7 loop
          row_in(y) <= to_signed(b(x, y), 16);
        end loop;
        start <= '1' when x = 0 else '0';
        wait until rising_edge(clk);
      end loop;
      start <= '0';
      wait until rising_edge(clk) and done = '1';
      for u in 0 to 7 loop
        for v in 0 to 7 loop
          diff := abs (to_integer(coeffs(u)(v)) - ref(u, v));
          if diff > worst then worst := diff; end if;
        end loop;
      end loop;
      report name & ": DC " & integer'image(to_integer(coeffs(0)(0))) & " (reference "
             & integer'image(ref(0, 0)) & "), worst error " & integer'image(worst);
      if worst > 1 then
        total_errors := total_errors + 1;
        report name & ": fixed-point error above one unit" severity error;
      end if;
    end procedure;
  begin
    assert C(0, 0) = 2896 and C(1, 0) = 4017 and C(4, 1) = -2896
      report "cosine table: " & integer'image(C(0, 0)) & " " & integer'image(C(1, 0)) & " "
             & integer'image(C(4, 1)) severity error;
    assert round_shift(to_signed(-5, 8), 1) = -2 and round_shift(to_signed(5, 8), 1) = 3
      report "rounding shift" severity error;
    wait until rising_edge(clk);
    run_block("flat", FLAT);
    run_block("gradient", gradient);
    run_block("checker", checker);
    report "dct: " & integer'image(total_errors) & " blocks out of tolerance";
    stop <= true;
    wait;
  end process;
end architecture;
