-- A systolic array that multiplies two small matrices: a grid of multiply-accumulate cells from
-- nested generate loops, matrices as arrays of unconstrained vectors, an entity with a generic type
-- and generic operators, and a test bench that runs several matrix pairs against a software product
-- and uses the same cell on integers and reals with predefined operators as its generic functions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mat_pkg is
  type int_matrix_t is array (natural range <>) of integer_vector;
  subtype sample_t is signed(9 downto 0);
  subtype acc_t is signed(23 downto 0);
  type sample_row_t is array (natural range <>) of sample_t;
  type acc_row_t is array (natural range <>) of acc_t;
  type acc_grid_t is array (natural range <>) of acc_row_t;

  function multiply(a, b : int_matrix_t) return int_matrix_t;
  function image(m : int_matrix_t) return string;
  function row_sums(m : int_matrix_t) return integer_vector;
  function add_acc(a, b : acc_t) return acc_t;
  function mul_acc(a, b : sample_t) return acc_t;
end package;

package body mat_pkg is
  function multiply(a, b : int_matrix_t) return int_matrix_t is
    variable r : int_matrix_t(a'range)(b(b'low)'range);
    variable s : integer;
  begin
    for i in a'range loop
      for j in b(b'low)'range loop
        s := 0;
        for k in b'range loop
          s := s + a(i)(k) * b(k)(j);
        end loop;
        r(i)(j) := s;
      end loop;
    end loop;
    return r;
  end function;

  function image(m : int_matrix_t) return string is
    variable l : string(1 to 200);
    variable n : natural := 0;
    procedure put(s : string) is
    begin
      l(n + 1 to n + s'length) := s;
      n := n + s'length;
    end procedure;
  begin
    for i in m'range loop
      put("[");
      for j in m(i)'range loop
        put(integer'image(m(i)(j)));
        if j /= m(i)'high then
          put(" ");
        end if;
      end loop;
      put("]");
    end loop;
    return l(1 to n);
  end function;

  function row_sums(m : int_matrix_t) return integer_vector is
    variable r : integer_vector(m'range) := (others => 0);
  begin
    for i in m'range loop
      for j in m(i)'range loop
        r(i) := r(i) + m(i)(j);
      end loop;
    end loop;
    return r;
  end function;

  function add_acc(a, b : acc_t) return acc_t is
  begin
    return a + b;
  end function;

  function mul_acc(a, b : sample_t) return acc_t is
  begin
    return resize(a * b, acc_t'length);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity mac_cell is
  generic (
    type in_t;
    type acc_t;
    ZERO_IN  : in_t;
    ZERO_ACC : acc_t;
    function mul(a, b : in_t) return acc_t;
    function add(a, b : acc_t) return acc_t
  );
  port (
    clk, clear : in std_logic;
    a_in, b_in : in in_t;
    a_out      : out in_t;
    b_out      : out in_t;
    acc        : out acc_t
  );
end entity;

architecture rtl of mac_cell is
  signal sum : acc_t := ZERO_ACC;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clear = '1' then
        sum   <= ZERO_ACC;
        a_out <= ZERO_IN;
        b_out <= ZERO_IN;
      else
        sum   <= add(sum, mul(a_in, b_in));
        a_out <= a_in;
        b_out <= b_in;
      end if;
    end if;
  end process;
  acc <= sum;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mat_pkg.all;

entity systolic is
  generic (N : positive := 3);
  port (
    clk, clear : in std_logic;
    a_west     : in sample_row_t(0 to N - 1);
    b_north    : in sample_row_t(0 to N - 1);
    result     : out acc_grid_t(0 to N - 1)(0 to N - 1)
  );
end entity;

architecture grid of systolic is
  type sample_grid_t is array (natural range <>) of sample_row_t;
  constant ZERO_S : sample_t := (others => '0');
  constant ZERO_A : acc_t := (others => '0');
  -- a flows east along rows, b flows south along columns.
  signal a_h : sample_grid_t(0 to N - 1)(0 to N);
  signal b_v : sample_grid_t(0 to N)(0 to N - 1);
begin
  edges : for k in 0 to N - 1 generate
    a_h(k)(0) <= a_west(k);
    b_v(0)(k) <= b_north(k);
  end generate;

  rows : for i in 0 to N - 1 generate
    cols : for j in 0 to N - 1 generate
      cell : entity work.mac_cell
        generic map (in_t => sample_t, acc_t => acc_t, ZERO_IN => ZERO_S, ZERO_ACC => ZERO_A,
                     mul => mul_acc, add => add_acc)
        port map (clk => clk, clear => clear, a_in => a_h(i)(j), b_in => b_v(i)(j),
                  a_out => a_h(i)(j + 1), b_out => b_v(i + 1)(j), acc => result(i)(j));
    end generate;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mat_pkg.all;

entity tb is
end entity;

architecture test of tb is
  constant N : positive := 3;
  signal clk   : std_logic := '0';
  signal clear : std_logic := '1';
  signal a_west, b_north : sample_row_t(0 to N - 1) := (others => (others => '0'));
  signal result : acc_grid_t(0 to N - 1)(0 to N - 1);
  signal done : boolean := false;
  -- Single cells of the same entity on integers and reals, with predefined operators as actuals.
  signal dclear : std_logic := '1';
  signal ia, ib, iacc : integer := 0;
  signal ra, rb, racc : real := 0.0;
  signal dots_done : boolean := false;

  type case_t is record
    a, b : int_matrix_t(0 to N - 1)(0 to N - 1);
  end record;
  type cases_t is array (natural range <>) of case_t;
  constant CASES : cases_t := (
    (a => ((1, 2, 3), (4, 5, 6), (7, 8, 9)), b => ((1, 0, 0), (0, 1, 0), (0, 0, 1))),
    (a => ((1, 2, 3), (4, 5, 6), (7, 8, 9)), b => ((9, 8, 7), (6, 5, 4), (3, 2, 1))),
    (a => ((-100, 200, -300), (511, -512, 0), (17, 0, -17)), b => ((3, -3, 1), (-2, 2, 100), (7, 0, -511))),
    (a => (others => (others => 0)), b => ((1, 1, 1), (1, 1, 1), (1, 1, 1))));
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.systolic generic map (N => N)
    port map (clk => clk, clear => clear, a_west => a_west, b_north => b_north, result => result);

  int_dot : entity work.mac_cell
    generic map (in_t => integer, acc_t => integer, ZERO_IN => 0, ZERO_ACC => 0, mul => "*", add => "+")
    port map (clk => clk, clear => dclear, a_in => ia, b_in => ib, a_out => open, b_out => open, acc => iacc);
  real_dot : entity work.mac_cell
    generic map (in_t => real, acc_t => real, ZERO_IN => 0.0, ZERO_ACC => 0.0, mul => "*", add => "+")
    port map (clk => clk, clear => dclear, a_in => ra, b_in => rb, a_out => open, b_out => open, acc => racc);

  dots : process
    constant IX : integer_vector := (3, -4, 5, 7);
    constant IY : integer_vector := (2, 2, -1, 10);
    constant RX : real_vector := (1.5, -2.0, 0.25, 0.0);
    constant RY : real_vector := (4.0, 0.5, 8.0, 1.0e6);
  begin
    wait until falling_edge(clk);
    dclear <= '0';
    for i in IX'range loop
      ia <= IX(i);
      ib <= IY(i);
      ra <= RX(i);
      rb <= RY(i);
      wait until falling_edge(clk);
    end loop;
    ia <= 0;
    ra <= 0.0;
    wait until falling_edge(clk);
    assert iacc = 63 and racc = 7.0 report "dot products " & integer'image(iacc) & " and " & real'image(racc)
      severity error;
    report "dot products: integer " & integer'image(iacc) & ", real " & to_string(racc, 3);
    dots_done <= true;
    wait;
  end process;

  process
    variable expect, got : int_matrix_t(0 to N - 1)(0 to N - 1);
    variable bad, k : integer;
    variable total_bad : natural := 0;
  begin
    for c in CASES'range loop
      clear <= '1';
      wait until falling_edge(clk);
      clear <= '0';
      -- Skewed feed: row i of a and column j of b start i and j cycles late.
      for t in 0 to 3 * N - 2 loop
        for i in 0 to N - 1 loop
          k := t - i;
          if k >= 0 and k < N then
            a_west(i) <= to_signed(CASES(c).a(i)(k), 10);
          else
            a_west(i) <= (others => '0');
          end if;
          if k >= 0 and k < N then
            b_north(i) <= to_signed(CASES(c).b(k)(i), 10);
          else
            b_north(i) <= (others => '0');
          end if;
        end loop;
        wait until falling_edge(clk);
      end loop;
      expect := multiply(CASES(c).a, CASES(c).b);
      bad := 0;
      for i in 0 to N - 1 loop
        for j in 0 to N - 1 loop
          got(i)(j) := to_integer(result(i)(j));
          if got(i)(j) /= expect(i)(j) then
            bad := bad + 1;
          end if;
        end loop;
      end loop;
      report "case " & integer'image(c) & ": " & image(got) &  " row sums " & image((0 => row_sums(got)))
        & (1 to 1 => ' ') & integer'image(bad) & " wrong";
      if bad /= 0 then
        report "expected " & image(expect) severity error;
      end if;
      total_bad := total_bad + bad;
    end loop;
    report "largest element " & integer'image(maximum(row_sums(got))) & ", done at " & time'image(now);
    if not dots_done then
      wait until dots_done;
    end if;
    done <= true;
    assert total_bad = 0 report integer'image(total_bad) & " elements wrong" severity failure;
    wait;
  end process;
end architecture;
