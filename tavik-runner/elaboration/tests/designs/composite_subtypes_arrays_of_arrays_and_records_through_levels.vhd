-- Arrays of unconstrained arrays and records of unconstrained fields: partially and fully constrained subtypes, ports through two levels, functions with result bounds from their arguments.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package p is
  type mem_t is array (natural range <>) of std_logic_vector;
  subtype m4 is mem_t(0 to 3)(7 downto 0);
  subtype mo is mem_t(open)(3 downto 0);
  type pkt is record
    data : std_logic_vector;
    tag  : unsigned;
  end record;
  function rev(m : mem_t) return mem_t;
  function cat(a, b : std_logic_vector) return std_logic_vector;
end package;

package body p is
  function rev(m : mem_t) return mem_t is
    variable r : mem_t(m'range)(m'element'range);
  begin
    for i in m'range loop
      r(i) := m(m'high - (i - m'low));
    end loop;
    return r;
  end function;
  function cat(a, b : std_logic_vector) return std_logic_vector is
  begin
    return a & b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity leaf is
  port (i : in mem_t; o : out mem_t);
end entity;
architecture a of leaf is
begin
  o <= rev(i);
  process
  begin
    wait for 0 ns;
    report "leaf i'length=" & integer'image(i'length) & " el=" & integer'image(i'element'length)
      & " left=" & integer'image(i'element'left);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity mid is
  port (i : in mem_t; o : out mem_t);
end entity;
architecture a of mid is
begin
  u : entity work.leaf port map (i => i, o => o);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity tb is
end entity;
architecture t of tb is
  signal a, b : m4;
  signal c : mo(1 to 2);
  signal pk : pkt(data(15 downto 0), tag(3 downto 0));
  constant k : mem_t := (x"01", x"02", x"03");
begin
  u : entity work.mid port map (i => a, o => b);
  process
    variable v : mem_t(0 to 1)(3 downto 0);
    variable pv : pkt(data(7 downto 0), tag(1 downto 0));
    variable pw : pk'subtype;
  begin
    a <= (x"11", x"22", x"33", x"44");
    wait for 1 ns;
    for j in b'range loop
      report "b(" & integer'image(j) & ")=" & to_hstring(b(j));
    end loop;
    report "k'length=" & integer'image(k'length) & " el=" & integer'image(k'element'length)
      & " k'left=" & integer'image(k'left);
    c <= ("1010", "0101");
    pk <= (data => x"abcd", tag => "0110");
    wait for 1 ns;
    report "c(2)=" & to_string(c(2)) & " pk.data=" & to_hstring(pk.data) & " tag=" & to_string(pk.tag);
    report "pk.data'left=" & integer'image(pk.data'left) & " tag'length=" & integer'image(pk.tag'length);
    v := c;
    report "v(1)=" & to_string(v(1)) & " eq=" & boolean'image(v = c);
    pv.data := pk.data(7 downto 0);
    pv.tag := pk.tag(1 downto 0);
    report "pv=" & to_hstring(pv.data) & " " & to_string(pv.tag);
    report "cat=" & to_string(cat(c(1), c(2)));
    report "rev k(0)=" & to_hstring(rev(k)(0));
    report "pkt'subtype " & integer'image(pw.data'length) & " " & integer'image(pw.tag'left);
    assert (a(0) & a(1)) = x"1122" report "concat fail";
    wait;
  end process;
end architecture;
