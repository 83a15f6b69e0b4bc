library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type slv_array is array (natural range <>) of std_logic_vector;
  type rec is record
    data : std_logic_vector;
    tag  : unsigned;
  end record;
  constant c : slv_array := (x"01", x"02", x"03");
  constant d : slv_array(open)(3 downto 0) := ("0001", "0010");
  constant r : rec := (data => x"12", tag => "01");
  signal s : rec(data(7 downto 0), tag(2 downto 0)) := (data => x"ab", tag => "110");
  type mem2 is array (natural range <>) of slv_array;
  constant m : mem2 := ((x"1", x"2"), (x"3", x"4"));
begin
  process
    variable v : slv_array(0 to 1)(7 downto 0) := (x"aa", x"55");

  begin
    report integer'image(c'length) & " " & integer'image(c(0)'length) & " " & to_hstring(c(2)) & " " & integer'image(c(1)'left);
    report integer'image(d'length) & " " & integer'image(d(1)'left) & " " & to_string(d(1)(1 downto 0));
    report to_hstring(r.data) & " " & to_string(r.tag) & " " & integer'image(r.tag'left);
    report to_hstring(s.data) & " " & to_string(s.tag) & " " & integer'image(s.tag'length);
    report integer'image(m'length) & " " & integer'image(m(1)'length) & " " & integer'image(m(1)(0)'length) & " " & to_hstring(m(1)(1));
    report to_hstring(v(0)) & to_hstring(v(1));


    wait;
  end process;
end architecture;
