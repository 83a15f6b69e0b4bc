-- Output-stationary systolic array for a 3x3 signed matrix product: processing elements in a nested
-- for generate, edge inputs chosen by if generate, skewed operand feeding from the bench
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pe is
  generic (DW : positive := 8; AW : positive := 20);
  port (clk, clear : in std_logic;
        a_in, b_in : in signed(DW - 1 downto 0);
        a_out, b_out : out signed(DW - 1 downto 0);
        acc : out signed(AW - 1 downto 0));
end entity;

architecture rtl of pe is
  signal sum : signed(AW - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if clear = '1' then
        sum <= (others => '0');
        a_out <= (others => '0'); b_out <= (others => '0');
      else
        sum <= sum + a_in * b_in;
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

package mat_pkg is
  constant N : positive := 3;
  subtype elem is signed(7 downto 0);
  subtype wide is signed(19 downto 0);
  type vec_t is array (0 to N - 1) of elem;
  type mat_t is array (0 to N - 1, 0 to N - 1) of integer;
  type acc_grid is array (0 to N - 1, 0 to N - 1) of wide;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mat_pkg.all;

entity systolic is
  port (clk, clear : in std_logic; west : in vec_t; north : in vec_t; result : out acc_grid);
end entity;

architecture structural of systolic is
  type link_grid is array (0 to N - 1, 0 to N) of elem;
  signal h, v : link_grid;  -- h(row, col) flows east, v(col, row) flows south
begin
  rows : for r in 0 to N - 1 generate
    cols : for c in 0 to N - 1 generate
      signal acc : wide;
    begin
      west_edge : if c = 0 generate
        h(r, 0) <= west(r);
      end generate;
      north_edge : if r = 0 generate
        v(c, 0) <= north(c);
      end generate;
      u : entity work.pe
        port map (clk => clk, clear => clear, a_in => h(r, c), b_in => v(c, r), a_out => h(r, c + 1),
                  b_out => v(c, r + 1), acc => acc);
      result(r, c) <= acc;
    end generate;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mat_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant A : mat_t := ((1, -2, 3), (4, 5, -6), (-7, 8, 9));
  constant B : mat_t := ((10, -11, 12), (13, 14, -15), (-16, 17, 127));
  signal clk : std_logic := '0';
  signal clear : std_logic := '1';
  signal west, north : vec_t := (others => (others => '0'));
  signal result : acc_grid;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.systolic port map (clk, clear, west, north, result);

  process
    variable expect : integer;
    variable errors : natural := 0;
  begin
    wait until rising_edge(clk);
    clear <= '0';
    -- row r of A enters the west edge delayed by r cycles, column c of B the north edge by c cycles
    for t in 0 to 3 * N - 2 loop
      for k in 0 to N - 1 loop
        if t - k >= 0 and t - k < N then
          west(k) <= to_signed(A(k, t - k), 8);
          north(k) <= to_signed(B(t - k, k), 8);
        else
          west(k) <= (others => '0');
          north(k) <= (others => '0');
        end if;
      end loop;
      wait until rising_edge(clk);
    end loop;
    west <= (others => (others => '0'));
    north <= (others => (others => '0'));
    for i in 1 to N loop
      wait until rising_edge(clk);
    end loop;
    for r in 0 to N - 1 loop
      for c in 0 to N - 1 loop
        expect := 0;
        for k in 0 to N - 1 loop
          expect := expect + A(r, k) * B(k, c);
        end loop;
        if to_integer(result(r, c)) /= expect then
          errors := errors + 1;
          report "C(" & integer'image(r) & "," & integer'image(c) & ") = " & integer'image(to_integer(result(r, c)))
            & " expected " & integer'image(expect) severity error;
        end if;
      end loop;
      report "row " & integer'image(r) & ": " & integer'image(to_integer(result(r, 0))) & " "
        & integer'image(to_integer(result(r, 1))) & " " & integer'image(to_integer(result(r, 2)));
    end loop;
    report "errors " & integer'image(errors);
    running <= false;
    wait;
  end process;
end architecture;
