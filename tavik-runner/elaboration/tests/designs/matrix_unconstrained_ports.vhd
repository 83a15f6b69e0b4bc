-- A matrix multiplier on 2-D integer arrays through unconstrained ports, with matrix functions returning unconstrained results.
library ieee;
use ieee.std_logic_1164.all;

package mat_pkg is
  type int_matrix is array (natural range <>, natural range <>) of integer;
  function matmul(a, b : int_matrix) return int_matrix;
  function transpose(a : int_matrix) return int_matrix;
end package;

package body mat_pkg is
  function matmul(a, b : int_matrix) return int_matrix is
    variable r : int_matrix(a'range(1), b'range(2));
    variable acc : integer;
  begin
    assert a'length(2) = b'length(1) report "shape mismatch" severity failure;
    for i in a'range(1) loop
      for j in b'range(2) loop
        acc := 0;
        for k in a'range(2) loop
          acc := acc + a(i, k) * b(k - a'low(2) + b'low(1), j);
        end loop;
        r(i, j) := acc;
      end loop;
    end loop;
    return r;
  end function;

  function transpose(a : int_matrix) return int_matrix is
    variable r : int_matrix(a'range(2), a'range(1));
  begin
    for i in a'range(1) loop
      for j in a'range(2) loop
        r(j, i) := a(i, j);
      end loop;
    end loop;
    return r;
  end function;

end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.mat_pkg.all;

entity mac_array is
  port (
    clk : in std_logic;
    start : in std_logic;
    a : in int_matrix;
    b : in int_matrix;
    c : out int_matrix;
    done : out std_logic
  );
end entity;

architecture rtl of mac_array is
begin
  process (clk)
    variable acc : int_matrix(c'range(1), c'range(2));
    variable k : integer := -1;
  begin
    if rising_edge(clk) then
      done <= '0';
      if start = '1' and k < 0 then
        acc := (others => (others => 0));
        k := a'low(2);
      elsif k >= 0 then
        for i in c'range(1) loop
          for j in c'range(2) loop
            acc(i, j) := acc(i, j) + a(i, k) * b(k, j);
          end loop;
        end loop;
        if k = a'high(2) then
          c <= acc;
          done <= '1';
          k := -1;
        else
          k := k + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.mat_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant A : int_matrix(0 to 2, 0 to 3) := ((1, 2, 3, 4), (5, 6, 7, 8), (-1, 0, 1, 2));
  constant B : int_matrix(0 to 3, 0 to 1) := ((1, 0), (0, 1), (2, -1), (3, 3));
  signal sa : int_matrix(0 to 2, 0 to 3) := A;
  signal sb : int_matrix(0 to 3, 0 to 1) := B;
  signal sc : int_matrix(0 to 2, 0 to 1);
  signal clk, start, done : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.mac_array port map (clk => clk, start => start, a => sa, b => sb, c => sc, done => done);

  process
    constant EXP : int_matrix := matmul(A, B);
    constant T : int_matrix := transpose(A);
  begin
    report "expected shape " & integer'image(EXP'length(1)) & "x" & integer'image(EXP'length(2));
    report "transpose shape " & integer'image(T'length(1)) & "x" & integer'image(T'length(2)) & " T(3,1)=" & integer'image(T(3, 1));
    start <= '1';
    wait until rising_edge(clk);
    start <= '0';
    wait until done = '1';
    for i in sc'range(1) loop
      for j in sc'range(2) loop
        report "c(" & integer'image(i) & "," & integer'image(j) & ") = " & integer'image(sc(i, j));
        assert sc(i, j) = EXP(i, j) report "mismatch" severity error;
      end loop;
    end loop;
    assert sc = EXP report "whole compare failed" severity error;
    assert matmul(transpose(B), transpose(A)) = transpose(EXP) report "identity failed" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
