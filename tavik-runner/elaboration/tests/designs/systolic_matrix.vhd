-- A 2-D bit-matrix register file and a systolic array of multiply-accumulate cells built by nested
-- generates with generic-driven widths.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package matrix_pkg is
  type bit_matrix is array (natural range <>, natural range <>) of std_logic;
  type sample_array is array (natural range <>) of signed;
  function row_of(m : bit_matrix; r : natural) return std_logic_vector;
  function transpose(m : bit_matrix) return bit_matrix;
end package;

package body matrix_pkg is
  function row_of(m : bit_matrix; r : natural) return std_logic_vector is
    variable v : std_logic_vector(m'range(2));
  begin
    for c in m'range(2) loop
      v(c) := m(r, c);
    end loop;
    return v;
  end function;

  function transpose(m : bit_matrix) return bit_matrix is
    variable t : bit_matrix(m'range(2), m'range(1));
  begin
    for r in m'range(1) loop
      for c in m'range(2) loop
        t(c, r) := m(r, c);
      end loop;
    end loop;
    return t;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.matrix_pkg.all;

entity matrix_regfile is
  generic (ROWS : positive := 4; COLS : positive := 8);
  port (clk : in std_logic;
        we : in std_logic;
        waddr : in natural range 0 to ROWS - 1;
        wdata : in std_logic_vector(COLS - 1 downto 0);
        bit_we : in std_logic;
        bit_r, bit_c : in natural;
        bit_d : in std_logic;
        contents : out bit_matrix(0 to ROWS - 1, COLS - 1 downto 0));
end entity;

architecture rtl of matrix_regfile is
  signal mem : bit_matrix(0 to ROWS - 1, COLS - 1 downto 0) := (others => (others => '0'));
begin
  contents <= mem;
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        for c in wdata'range loop
          mem(waddr, c) <= wdata(c);
        end loop;
      end if;
      if bit_we = '1' then
        mem(bit_r, bit_c) <= bit_d;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity mac_cell is
  generic (DW : positive; AW : positive);
  port (clk, clr : in std_logic;
        a_in, b_in : in signed(DW - 1 downto 0);
        a_out, b_out : out signed(DW - 1 downto 0);
        acc : out signed(AW - 1 downto 0));
end entity;

architecture rtl of mac_cell is
  signal acc_r : signed(AW - 1 downto 0) := (others => '0');
begin
  acc <= acc_r;
  process (clk)
  begin
    if rising_edge(clk) then
      a_out <= a_in;
      b_out <= b_in;
      if clr = '1' then
        acc_r <= (others => '0');
      else
        acc_r <= acc_r + resize(a_in * b_in, AW);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.matrix_pkg.all;

entity systolic is
  generic (N : positive := 3; DW : positive := 8);
  port (clk, clr : in std_logic;
        a_west : in sample_array(0 to N - 1)(DW - 1 downto 0);
        b_north : in sample_array(0 to N - 1)(DW - 1 downto 0);
        c : out sample_array(0 to N * N - 1)(2 * DW + 3 downto 0));
end entity;

architecture structure of systolic is
  constant AW : positive := 2 * DW + 4;
  type grid_t is array (0 to N, 0 to N) of signed(DW - 1 downto 0);
  signal a_grid, b_grid : grid_t;
begin
  edges : for k in 0 to N - 1 generate
    a_grid(k, 0) <= a_west(k);
    b_grid(0, k) <= b_north(k);
  end generate;

  rows : for i in 0 to N - 1 generate
    cols : for j in 0 to N - 1 generate
      cell : entity work.mac_cell
        generic map (DW => DW, AW => AW)
        port map (clk => clk, clr => clr,
                  a_in => a_grid(i, j), b_in => b_grid(i, j),
                  a_out => a_grid(i, j + 1), b_out => b_grid(i + 1, j),
                  acc => c(i * N + j));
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
  constant N : positive := 3;
  constant DW : positive := 8;
  type int_matrix is array (0 to N - 1, 0 to N - 1) of integer;
  constant A : int_matrix := ((1, 2, 3), (-4, 5, -6), (7, -8, 9));
  constant B : int_matrix := ((2, 0, -1), (1, 3, 2), (-2, 4, 1));
  signal clk : std_logic := '0';
  signal clr : std_logic := '1';
  signal done : boolean := false;
  signal a_west, b_north : sample_array(0 to N - 1)(DW - 1 downto 0) := (others => (others => '0'));
  signal c : sample_array(0 to N * N - 1)(2 * DW + 3 downto 0);
  signal we, bit_we, bit_d : std_logic := '0';
  signal waddr : natural range 0 to 3 := 0;
  signal wdata : std_logic_vector(7 downto 0);
  signal bit_r, bit_c : natural := 0;
  signal contents : bit_matrix(0 to 3, 7 downto 0);
begin
  clk <= not clk after 5 ns when not done;

  rf : entity work.matrix_regfile
    port map (clk => clk, we => we, waddr => waddr, wdata => wdata, bit_we => bit_we,
              bit_r => bit_r, bit_c => bit_c, bit_d => bit_d, contents => contents);

  arr : entity work.systolic generic map (N => N, DW => DW)
    port map (clk => clk, clr => clr, a_west => a_west, b_north => b_north, c => c);

  feed : process
    variable expect : integer;
  begin
    -- hold the accumulators clear until the pipeline registers hold values
    for w in 0 to N loop
      wait until falling_edge(clk);
    end loop;
    clr <= '0';
    -- skewed feeding: row i of A delayed by i cycles, column j of B by j cycles
    for t in 0 to 3 * N - 2 loop
      for k in 0 to N - 1 loop
        if t - k >= 0 and t - k < N then
          a_west(k) <= to_signed(A(k, t - k), DW);
          b_north(k) <= to_signed(B(t - k, k), DW);
        else
          a_west(k) <= (others => '0');
          b_north(k) <= (others => '0');
        end if;
      end loop;
      wait until falling_edge(clk);
    end loop;
    for w in 1 to N loop
      wait until falling_edge(clk);
    end loop;
    for i in 0 to N - 1 loop
      for j in 0 to N - 1 loop
        expect := 0;
        for k in 0 to N - 1 loop
          expect := expect + A(i, k) * B(k, j);
        end loop;
        assert to_integer(c(i * N + j)) = expect
          report "C(" & integer'image(i) & "," & integer'image(j) & ") = " & integer'image(to_integer(c(i * N + j))) &
            ", expected " & integer'image(expect) severity error;
      end loop;
    end loop;
    report "C row 1: " & integer'image(to_integer(c(3))) & " " & integer'image(to_integer(c(4))) & " " &
      integer'image(to_integer(c(5)));
    wait;
  end process;

  regs : process
    variable t : bit_matrix(7 downto 0, 0 to 3);
  begin
    wait until falling_edge(clk);
    for r in 0 to 3 loop
      we <= '1';
      waddr <= r;
      wdata <= std_logic_vector(to_unsigned(16#11# * (r + 1), 8));
      wait until falling_edge(clk);
    end loop;
    we <= '0';
    bit_we <= '1';
    bit_r <= 2;
    bit_c <= 7;
    bit_d <= '1';
    wait until falling_edge(clk);
    bit_we <= '0';
    wait until falling_edge(clk);
    for r in 0 to 3 loop
      report "row " & integer'image(r) & ": " & to_hstring(row_of(contents, r));
    end loop;
    t := transpose(contents);
    assert t(7, 2) = '1' and t(0, 0) = '1' and t(1, 0) = '0' report "transpose wrong" severity error;
    report "matrix " & integer'image(contents'length(1)) & "x" & integer'image(contents'length(2)) &
      ", transposed " & integer'image(t'length(1)) & "x" & integer'image(t'length(2));
    wait for 200 ns;
    done <= true;
    wait;
  end process;
end architecture;
