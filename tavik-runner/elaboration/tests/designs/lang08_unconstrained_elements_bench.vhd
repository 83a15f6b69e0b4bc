library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package types_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type rec_t is record
    id   : natural;
    data : std_logic_vector;
    tag  : unsigned;
  end record;
  type rec_array is array (natural range <>) of rec_t;
  subtype byte_arr is slv_array(open)(7 downto 0);
  procedure fill(variable a : inout slv_array);
  function join(a : slv_array) return std_logic_vector;
end package;

package body types_pkg is
  procedure fill(variable a : inout slv_array) is
  begin
    a := (0 to 1 => (1 to 2 => '1', 3 to 4 => '0'));
  end procedure;
  function join(a : slv_array) return std_logic_vector is
    variable r : std_logic_vector(0 to a'length * a(a'left)'length - 1);
    variable k : natural := 0;
  begin
    for i in a'range loop
      for j in a(i)'range loop
        r(k) := a(i)(j);
        k := k + 1;
      end loop;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.types_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal s : slv_array(0 to 2)(3 downto 0) := (others => (others => '0'));
  constant c : byte_arr(0 to 1) := (x"A5", x"3C");
  signal r : rec_t(data(3 downto 0), tag(1 to 3));
  constant ra : rec_array(0 to 1)(data(1 downto 0), tag(2 downto 0)) :=
    (0 => (id => 1, data => "10", tag => "011"), others => (id => 7, data => "01", tag => "110"));
begin
  process
    variable v : slv_array(0 to 1)(1 to 4);
    variable w : s'subtype;
    variable e : s'element;
    variable m : slv_array(0 to 1)(0 to 2);
  begin
    fill(v);
    report "v0=" & to_string(v(0)) & " v1=" & to_string(v(1));
    report "v0 range " & integer'image(v(0)'left) & " " & integer'image(v(0)'right);
    w := (others => x"5");
    e := w(1);
    report "e=" & to_string(e) & " len " & integer'image(e'length) & " left " & integer'image(e'left);
    report "c=" & to_hstring(c(0)) & to_hstring(c(1)) & " join " & to_hstring(join(c));
    m := (1 => "101", 0 => (others => '1'));
    report "m=" & to_string(m(0)) & "," & to_string(m(1));
    s <= (1 => "1111", others => "0101");
    r <= (id => 3, data => x"C", tag => "101");
    wait for 1 ns;
    report "s=" & to_string(s(0)) & to_string(s(1)) & to_string(s(2));
    report "r=" & integer'image(r.id) & " " & to_string(r.data) & " " & to_string(r.tag) & " " & integer'image(r.tag'left);
    report "ra=" & integer'image(ra(0).id) & to_string(ra(0).data) & to_string(ra(0).tag) & integer'image(ra(1).id);
    wait;
  end process;
end architecture;
