library ieee;
use ieee.std_logic_1164.all;
package mat_pkg is
  type matrix is array (natural range <>, natural range <>) of integer;
  type slv_array is array (natural range <>) of std_logic_vector;
  type slv_matrix is array (natural range <>, natural range <>) of std_logic_vector;
  function sum(m : matrix) return integer;
  function show(m : matrix) return string;
  function show(a : slv_array) return string;
  procedure set(variable m : out matrix);
  procedure set2(variable a : inout slv_array);
end package;
package body mat_pkg is
  function sum(m : matrix) return integer is
    variable s : integer := 0;
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        s := s + m(i, j);
      end loop;
    end loop;
    return s;
  end function;
  function show(m : matrix) return string is
    variable r : string(1 to 200);
    variable k : natural := 0;
    procedure put(t : string) is
    begin
      r(k + 1 to k + t'length) := t;
      k := k + t'length;
    end procedure;
  begin
    put("[" & integer'image(m'left(1)) & (" to " ) & integer'image(m'right(1)) & "," & integer'image(m'left(2)) & " " & boolean'image(m'ascending(2)) & " " & integer'image(m'right(2)) & "]");
    for i in m'range(1) loop
      for j in m'range(2) loop
        put(integer'image(m(i, j)) & " ");
      end loop;
      put("/");
    end loop;
    return r(1 to k);
  end function;
  function show(a : slv_array) return string is
    variable r : string(1 to 200);
    variable k : natural := 0;
    procedure put(t : string) is
    begin
      r(k + 1 to k + t'length) := t;
      k := k + t'length;
    end procedure;
  begin
    put(integer'image(a'left) & ":" & integer'image(a'right) & " ");
    for i in a'range loop
      put(to_string(a(i)) & "(" & integer'image(a(i)'left) & ") ");
    end loop;
    return r(1 to k);
  end function;
  procedure set(variable m : out matrix) is
  begin
    m := (m'range(1) => (m'range(2) => 7));
  end procedure;
  procedure set2(variable a : inout slv_array) is
  begin
    for i in a'range loop a(i) := (a(i)'range => 'Z'); end loop;
    a(a'left)(a(a'left)'left) := '1';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.mat_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant c1 : matrix := ((1, 2, 3), (4, 5, 6));
  constant c2 : matrix := (5 => (10, 20), 6 => (30, 40));
  constant c3 : matrix := (0 to 1 => (2 to 4 => 1));
  constant c4 : slv_array := (0 => "101", 1 => "010");
  constant c5 : slv_array := ("1100", "0011", "1111");
  constant c6 : slv_array := (3 downto 2 => (0 => '1', 1 => '0'));
  constant c7 : slv_array(1 to 2)(0 to 3) := (others => (1 => '1', others => '0'));
  signal sm : matrix(0 to 1, 3 downto 0);
begin
  process
    variable m : matrix(1 to 2, 1 to 3);
    variable a : slv_array(0 to 1)(7 downto 4);
  begin
    report show(c1) & " sum " & integer'image(sum(c1));
    report show(c2);
    report show(c3);
    report show(matrix'((1, 2), (3, 4)));
    report show(matrix'(1 => (0 => 9)));
    report show(c4) & show(c5) & show(c6) & show(c7);
    report show(slv_array'(("01", "10"))) & show(slv_array'(0 => (1 to 3 => '1')));
    set(m);
    report show(m);
    m := (others => (1 => 1, others => 0));
    report show(m);
    set2(a);
    report show(a);
    sm <= (others => (others => 3));
    wait for 0 ns;
    sm <= (0 => (3 => 1, others => 2), 1 => (0 => 5, 1 to 3 => 6));
    wait for 0 ns;
    report show(sm);
    report show(matrix'(sum(c1) to sum(c1) + 1 => (2, 3, 4)));
    wait;
  end process;
end architecture;
