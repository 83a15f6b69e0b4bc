library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package p is
  type slv_array is array (natural range <>) of std_logic_vector;
  subtype word_array is slv_array(open)(15 downto 0);
  type rec is record
    data : std_logic_vector;
    tag  : unsigned;
  end record;
  function sum(a : slv_array) return natural;
  function make(n : natural) return slv_array;
end package;

package body p is
  function sum(a : slv_array) return natural is
    variable s : natural := 0;
  begin
    for i in a'range loop
      s := s + to_integer(unsigned(a(i)));
    end loop;
    return s;
  end function;
  function make(n : natural) return slv_array is
    variable r : slv_array(0 to n - 1)(3 downto 0);
  begin
    for i in r'range loop
      r(i) := std_logic_vector(to_unsigned(i, 4));
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity tb is
end entity;

architecture sim of tb is
  signal w : word_array(0 to 7);
  signal s : rec(data(7 downto 0), tag(3 downto 0));
  constant c : slv_array(0 to 2)(1 downto 0) := ("01", "10", "11");
  type mem2 is array (natural range <>) of slv_array;
  signal m : mem2(0 to 1)(0 to 2)(3 downto 0);
  type bit_matrix is array (1 to 2) of bit_vector;
  signal bm : bit_matrix(open)(1 to 3) := ("101", "010");
begin
  process
    variable v : slv_array(0 to 3)(7 downto 0) := (others => (others => '0'));
    variable x : slv_array(0 to 2)(3 downto 0);
  begin
    w(3) <= x"abcd";
    s.data <= x"12";
    s.tag <= "0101";
    m(1)(2) <= "1001";
    v(2) := x"7f";
    wait for 1 ns;
    report to_hstring(w(3)) & " " & integer'image(w'length) & " " & integer'image(w(0)'length);
    report to_hstring(s.data) & " " & to_string(s.tag) & " " & integer'image(s.data'length);
    report integer'image(sum(c)) & " " & to_string(c(2));
    report to_string(m(1)(2)) & " " & integer'image(m(1)'length) & " " & integer'image(m(1)(0)'left);
    report to_hstring(v(2)) & " " & integer'image(v(1)'high);
    x := make(3);
    report to_string(x(2)) & " " & integer'image(sum(x));
    report to_string(v(1 to 2)(2));
    report integer'image(w'element'length) & " " & integer'image(v'element'left) & " " &
      integer'image(m'element'length) & " " & integer'image(m(0)'element'length) & " " &
      integer'image(w(7)'right) & " " & boolean'image(w(7)'ascending);
    w <= (others => (others => '1'));
    m(0) <= (others => "0110");
    wait for 1 ns;
    report to_hstring(w(0)) & " " & to_hstring(w(7)) & " " & to_string(m(0)(2)) & " " & to_string(m(1)(2));
    bm(2)(3) <= '1';
    wait for 1 ns;
    report to_string(bm(1)) & " " & to_string(bm(2)) & " " & integer'image(bm'length) & " " &
      integer'image(bm(1)'left) & " " & integer'image(bm'element'right);
    wait;
  end process;
end architecture;
