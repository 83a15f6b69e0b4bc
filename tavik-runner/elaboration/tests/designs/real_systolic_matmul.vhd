-- An output-stationary systolic array multiplying two square matrices of signed bytes: a two-
-- dimensional for-generate of processing elements passing operands right and down, skewed feeders
-- built from shift registers, and a test bench that compares every result with a software product.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package matrix_pkg is
  constant N : positive := 6;
  constant DATA_W : positive := 8;
  constant ACC_W : positive := 2 * DATA_W + 4;
  subtype data_t is signed(DATA_W - 1 downto 0);
  subtype acc_t is signed(ACC_W - 1 downto 0);
  type data_vec is array (0 to N - 1) of data_t;
  type matrix_t is array (0 to N - 1, 0 to N - 1) of integer range -128 to 127;
  type acc_matrix is array (0 to N - 1, 0 to N - 1) of acc_t;
  type data_grid is array (0 to N, 0 to N) of data_t;

  function product(a, b : matrix_t) return acc_matrix;
  function make_matrix(seed : natural) return matrix_t;
end package;

package body matrix_pkg is
  function product(a, b : matrix_t) return acc_matrix is
    variable c : acc_matrix;
    variable sum : integer;
  begin
    for i in 0 to N - 1 loop
      for j in 0 to N - 1 loop
        sum := 0;
        for k in 0 to N - 1 loop
          sum := sum + a(i, k) * b(k, j);
        end loop;
        c(i, j) := to_signed(sum, ACC_W);
      end loop;
    end loop;
    return c;
  end function;

  function make_matrix(seed : natural) return matrix_t is
    variable m : matrix_t;
    variable x : natural := seed;
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        x := (x * 1103 + 12345) mod 65536;
        m(i, j) := (x / 7) mod 256 - 128;
      end loop;
    end loop;
    return m;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.matrix_pkg.all;

entity pe is
  port (
    clk, clear : in std_logic;
    a_in, b_in : in data_t;
    a_out, b_out : out data_t := (others => '0');
    acc : out acc_t);
end entity;

architecture rtl of pe is
  signal sum : acc_t := (others => '0');
begin
  acc <= sum;
  process (clk)
  begin
    if rising_edge(clk) then
      a_out <= a_in;
      b_out <= b_in;
      if clear = '1' then
        sum <= (others => '0');
      else
        sum <= sum + a_in * b_in;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.matrix_pkg.all;

entity systolic is
  port (
    clk, clear : in std_logic;
    a_col, b_row : in data_vec;
    result : out acc_matrix);
end entity;

architecture structure of systolic is
  signal a_wires, b_wires : data_grid := (others => (others => (others => '0')));
begin
  rows : for i in 0 to N - 1 generate
    -- Row i of A enters i cycles late, column j of B j cycles late.
    skew_a : block
      type delay_t is array (0 to i) of data_t;
      signal d : delay_t := (others => (others => '0'));
    begin
      d(0) <= a_col(i);
      more : if i > 0 generate
        process (clk)
        begin
          if rising_edge(clk) then
            d(1 to i) <= d(0 to i - 1);
          end if;
        end process;
      end generate;
      a_wires(i, 0) <= d(i);
    end block;

    cols : for j in 0 to N - 1 generate
      first_row : if i = 0 generate
        skew_b : block
          type delay_t is array (0 to j) of data_t;
          signal d : delay_t := (others => (others => '0'));
        begin
          d(0) <= b_row(j);
          more : if j > 0 generate
            process (clk)
            begin
              if rising_edge(clk) then
                d(1 to j) <= d(0 to j - 1);
              end if;
            end process;
          end generate;
          b_wires(0, j) <= d(j);
        end block;
      end generate;

      cell : entity work.pe
        port map (
          clk => clk, clear => clear,
          a_in => a_wires(i, j), b_in => b_wires(i, j),
          a_out => a_wires(i, j + 1), b_out => b_wires(i + 1, j),
          acc => result(i, j));
    end generate;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.matrix_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal clear : std_logic := '1';
  signal a_col, b_row : data_vec := (others => (others => '0'));
  signal result : acc_matrix;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.systolic port map (clk, clear, a_col, b_row, result);

  process
    variable a, b : matrix_t;
    variable expected : acc_matrix;
    variable errors, checksum : integer := 0;
  begin
    for trial in 1 to 3 loop
      a := make_matrix(trial * 17);
      b := make_matrix(trial * 31 + 5);
      expected := product(a, b);
      wait until rising_edge(clk);
      clear <= '1';
      wait until rising_edge(clk);
      clear <= '0';
      for k in 0 to N - 1 loop
        for i in 0 to N - 1 loop
          a_col(i) <= to_signed(a(i, k), DATA_W);
          b_row(i) <= to_signed(b(k, i), DATA_W);
        end loop;
        wait until rising_edge(clk);
      end loop;
      a_col <= (others => (others => '0'));
      b_row <= (others => (others => '0'));
      for t in 1 to 2 * N loop
        wait until rising_edge(clk);
      end loop;
      checksum := 0;
      for i in 0 to N - 1 loop
        for j in 0 to N - 1 loop
          checksum := (checksum * 31 + to_integer(result(i, j))) mod 1000003;
          if result(i, j) /= expected(i, j) then
            errors := errors + 1;
            if errors < 5 then
              report "trial " & integer'image(trial) & " c(" & integer'image(i) & "," & integer'image(j) & ") = "
                & integer'image(to_integer(result(i, j))) & ", expected " & integer'image(to_integer(expected(i, j)))
                severity error;
            end if;
          end if;
        end loop;
      end loop;
      report "trial " & integer'image(trial) & ": c(0,0) = " & integer'image(to_integer(result(0, 0))) & " c("
        & integer'image(N - 1) & "," & integer'image(N - 1) & ") = " & to_hstring(result(N - 1, N - 1))
        & " checksum " & integer'image(checksum) & " at " & to_string(now, ns);
    end loop;
    report integer'image(errors) & " errors";
    done <= true;
    wait;
  end process;
end architecture;
