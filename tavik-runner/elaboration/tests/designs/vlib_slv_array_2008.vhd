library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package arr_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type word_rec is record
    tag  : std_logic_vector;
    data : slv_array;
  end record;
  function make_rec(n, w : positive; seed : natural) return word_rec;
  function flatten(a : slv_array) return std_logic_vector;
  function img(a : slv_array) return string;
end package;

package body arr_pkg is
  function make_rec(n, w : positive; seed : natural) return word_rec is
    variable r : word_rec(tag(3 downto 0), data(0 to n - 1)(w - 1 downto 0));
  begin
    r.tag := std_logic_vector(to_unsigned(n, 4));
    for i in r.data'range loop
      r.data(i) := std_logic_vector(to_unsigned((seed + i * 5) mod 2 ** w, w));
    end loop;
    return r;
  end function;

  function flatten(a : slv_array) return std_logic_vector is
    constant w : natural := a'element'length;
    variable r : std_logic_vector(a'length * w - 1 downto 0);
    variable k : natural := 0;
  begin
    for i in a'reverse_range loop
      r(k * w + w - 1 downto k * w) := a(i);
      k := k + 1;
    end loop;
    return r;
  end function;

  function img(a : slv_array) return string is
  begin
    if a'length = 0 then
      return "";
    elsif a'length = 1 then
      return to_hstring(a(a'left));
    end if;
    return to_hstring(a(a'left)) & " " & img(a(a'left + 1 to a'right));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arr_pkg.all;

entity mux is
  generic (n : positive);
  port (ins : in slv_array(0 to n - 1); sel : in natural range 0 to n - 1; o : out std_logic_vector);
end entity;

architecture rtl of mux is
begin
  o <= ins(sel);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.arr_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal lanes : slv_array(0 to 3)(7 downto 0) := (x"11", x"22", x"33", x"44");
  signal sel : natural range 0 to 3 := 0;
  signal o : std_logic_vector(7 downto 0);
  signal en : std_logic := '1';
begin
  m : entity work.mux generic map (4) port map (lanes, sel, o);

  process
    variable v : lanes'subtype;
    variable e : lanes'element;
    variable r3 : word_rec(tag(3 downto 0), data(0 to 2)(5 downto 0));
    variable s : signed(2 downto 0) := "101";
    variable u : unsigned(5 downto 0) := "101101";
    variable cnt : natural := 0;
  begin
    wait for 1 ns;
    report "o=" & to_hstring(o) & " lanes=" & img(lanes) & " flat=" & to_hstring(flatten(lanes)) & " elem'length=" & integer'image(e'length) & " v'length=" & integer'image(v'length);
    sel <= 2;
    wait for 1 ns;
    report "o=" & to_hstring(o);
    r3 := make_rec(3, 6, 7);
    report "rec tag " & to_string(r3.tag) & " data " & img(r3.data) & " ranges " & integer'image(r3.data'length) & "x" & integer'image(r3.data'element'length);
    report "signed hex " & to_hstring(s) & " oct " & to_ostring(s) & " unsigned hex " & to_hstring(u) & " oct " & to_ostring(u) & " slv5 " & to_hstring(std_logic_vector'("10011"));
    report "bitstrings " & to_string(std_logic_vector'(8SX"F")) & " " & to_string(std_logic_vector'(12UB"101")) & " " & to_string(std_logic_vector'(6D"5")) & " " & to_string(std_logic_vector'(7UO"17")) & " " & to_string(std_logic_vector'(X"A_b")) & " " & to_string(bit_vector'(3B"111"));
    report "reductions and=" & std_logic'image(and std_logic_vector'("1111")) & " or=" & std_logic'image(or std_logic_vector'("0000")) & " xor=" & std_logic'image(xor o) & " nand=" & std_logic'image(nand o);
    if en then
      cnt := cnt + 1;
    end if;
    if not en then
      cnt := cnt + 10;
    end if;
    report "cond " & integer'image(cnt) & " ?? " & boolean'image(?? 'H') & " match " & std_logic'image(std_logic_vector'("1-0") ?= "110") & " " & boolean'image(std_match(std_logic_vector'("1-0"), "100"));
    case? std_logic_vector'("1101") is
      when "0---" => report "case? low";
      when "11-1" => report "case? 11-1";
      when others => report "case? others";
    end case?;
    report "max " & integer'image(maximum((3, 9, -2))) & " min " & integer'image(minimum((3, 9, -2))) & " max(real) " & real'image(maximum(1.5, -2.0)) & " min(time) " & time'image(minimum(3 ns, 2 ps));
    report "shifts " & to_string(u sll 2) & " " & to_string(u srl -1) & " " & to_string(u rol 8) & " " & to_string(s sra 1) & " " & to_string(resize(s, 6)) & " " & to_string(to_01(unsigned'("1X0"), '1'));
    lanes(1) <= x"AB";
    lanes(3)(3 downto 0) <= x"C";
    wait for 1 ns;
    report "lanes=" & img(lanes);
    wait;
  end process;
end architecture;
