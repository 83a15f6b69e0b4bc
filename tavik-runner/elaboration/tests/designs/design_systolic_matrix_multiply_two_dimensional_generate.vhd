library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mat_pkg is
  constant N : positive := 3;
  subtype elem_t is signed(7 downto 0);
  subtype acc_t is signed(19 downto 0);
  type mat_t is array (0 to N - 1, 0 to N - 1) of integer;
  type elem_grid is array (natural range <>, natural range <>) of elem_t;
  type acc_grid is array (natural range <>, natural range <>) of acc_t;
  function matmul(a, b : mat_t) return mat_t;
end package;

package body mat_pkg is
  function matmul(a, b : mat_t) return mat_t is
    variable c : mat_t := (others => (others => 0));
  begin
    for i in 0 to N - 1 loop
      for j in 0 to N - 1 loop
        for k in 0 to N - 1 loop
          c(i, j) := c(i, j) + a(i, k) * b(k, j);
        end loop;
      end loop;
    end loop;
    return c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mat_pkg.all;

entity pe is
  port (clk, clr : in std_logic; a_in, b_in : in elem_t; a_out, b_out : out elem_t; acc : out acc_t);
end entity;

architecture rtl of pe is
  signal s : acc_t := (others => '0');
begin
  acc <= s;
  process (clk)
  begin
    if rising_edge(clk) then
      if clr = '1' then
        s <= (others => '0');
        a_out <= (others => '0');
        b_out <= (others => '0');
      else
        s <= s + a_in * b_in;
        a_out <= a_in;
        b_out <= b_in;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mat_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal clr : std_logic := '1';
  -- a(i, j) flows right along row i, b flows down along column j
  signal a_h : elem_grid(0 to N - 1, 0 to N);
  signal b_v : elem_grid(0 to N, 0 to N - 1);
  signal acc : acc_grid(0 to N - 1, 0 to N - 1);
  signal stop : boolean := false;
  -- the feeding process drives these whole: an indexed target in a loop drives its longest static prefix
  type elem_vec is array (0 to N - 1) of elem_t;
  signal a_feed, b_feed : elem_vec := (others => (others => '0'));
  constant A : mat_t := ((1, -2, 3), (4, 5, -6), (-7, 8, 9));
  constant B : mat_t := ((2, 0, -1), (1, 3, 2), (-4, 1, 5));
begin
  clk <= not clk after 5 ns when not stop;
  rows : for i in 0 to N - 1 generate
    a_h(i, 0) <= a_feed(i);
    b_v(0, i) <= b_feed(i);
    cols : for j in 0 to N - 1 generate
      u : entity work.pe port map (clk => clk, clr => clr, a_in => a_h(i, j), b_in => b_v(i, j),
                                   a_out => a_h(i, j + 1), b_out => b_v(i + 1, j), acc => acc(i, j));
    end generate;
  end generate;

  feed : process
    variable c : mat_t;
    variable errors : natural := 0;
    variable k : integer;
  begin
    wait until falling_edge(clk);
    clr <= '0';
    -- skewed feeding: row i is delayed by i cycles, column j by j cycles
    for t in 0 to 3 * N - 2 loop
      for i in 0 to N - 1 loop
        k := t - i;
        if k >= 0 and k < N then
          a_feed(i) <= to_signed(A(i, k), 8);
        else
          a_feed(i) <= (others => '0');
        end if;
      end loop;
      for j in 0 to N - 1 loop
        k := t - j;
        if k >= 0 and k < N then
          b_feed(j) <= to_signed(B(k, j), 8);
        else
          b_feed(j) <= (others => '0');
        end if;
      end loop;
      wait until falling_edge(clk);
    end loop;
    c := matmul(A, B);
    for i in 0 to N - 1 loop
      for j in 0 to N - 1 loop
        if to_integer(acc(i, j)) /= c(i, j) then
          errors := errors + 1;
          report "c(" & integer'image(i) & "," & integer'image(j) & ") = " & integer'image(to_integer(acc(i, j)))
            & " expected " & integer'image(c(i, j)) severity error;
        end if;
      end loop;
      report "row " & integer'image(i) & ": " & integer'image(to_integer(acc(i, 0))) & " "
        & integer'image(to_integer(acc(i, 1))) & " " & integer'image(to_integer(acc(i, 2)));
    end loop;
    report "errors " & integer'image(errors) & " at " & time'image(now)
      & " grid " & integer'image(acc'length(1)) & "x" & integer'image(acc'length(2));
    stop <= true;
    wait;
  end process;
end architecture;
