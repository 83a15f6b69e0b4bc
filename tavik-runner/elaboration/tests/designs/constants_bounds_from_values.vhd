library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package p is
  constant pc : std_logic_vector := x"A" & "01";
  constant pks : string := "pk" & "g";
  function twice(s : string) return string;
  constant pf : string := twice("xy");
  constant pa : bit_vector := ('1', '0', '1');
  constant pn : integer_vector := (1, 2) & (3, 4, 5);
end package;
package body p is
  function twice(s : string) return string is begin return s & s; end;
end package body;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.p.all;
entity tb is generic (g : string := "gen" & "eric"; w : positive := 4); end;
architecture a of tb is
  constant c : std_logic_vector := x"0" & x"1";
  constant d : string := "ab" & "cd";
  constant e : unsigned := to_unsigned(5, w) & "1";
  constant r : std_logic_vector := c(4 to 7) & c(0 to 3);
  constant agg : string := (1 => 'q', 2 => 'r') & "s";
  function count_ones(v : std_logic_vector) return natural is
    constant local : std_logic_vector := v & "0";
    constant tag : string := "n" & "=";
    variable n : natural := 0;
  begin
    report tag & integer'image(tag'length) & " " & tag(tag'right);
    for i in local'range loop
      if local(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end;
  procedure show(s : string; l : natural) is
  begin
    report s & " " & integer'image(l) & " " & integer'image(s'left) & " " & integer'image(s'right);
  end;
begin
  process
    constant lc : string := d & "!";
    variable v : string(1 to 8) := twice(d);
    variable vs : std_logic_vector(0 to 15) := c & c;
    variable k : natural := 0;
    constant pl : bit_vector := "10" & "01";
  begin
    report to_string(pl) & " " & integer'image(pl'high) & " " & to_string(pl(1 to 2));
    report to_string(c) & " " & integer'image(c'length) & " " & integer'image(d'length);
    report integer'image(c'left) & " " & integer'image(c'right) & " " & integer'image(c'high) & " " & integer'image(c'low) & " " & boolean'image(c'ascending);
    for i in c'reverse_range loop k := k * 2 + std_logic'pos(c(i)) - 2; end loop;
    report "k=" & integer'image(k);
    for i in d'range loop report "d(" & integer'image(i) & ")=" & d(i); end loop;
    report d(2 to 3) & " " & to_string(c(0 to 3)) & " " & lc & " " & v & " " & to_string(vs);
    report boolean'image(c = x"01") & " " & boolean'image(d = "abcd") & " " & boolean'image(d < "abce") & " " & boolean'image(c /= r);
    show(d, d'length);
    show(lc, count_ones(c));
    report to_string(pc) & " " & integer'image(pc'length) & " " & pks & " " & pf & " " & integer'image(pf'length) & " " & to_string(pa) & " " & integer'image(pa'right);
    report integer'image(pn'length) & " " & integer'image(pn(pn'right)) & " " & integer'image(pn'left);
    report g & " " & integer'image(g'length) & " " & to_string(e) & " " & integer'image(e'length) & " " & integer'image(to_integer(e));
    report to_string(r) & " " & agg & " " & integer'image(agg'left) & " " & integer'image(count_ones(r));
    v(1) := 'Z';
    report v & " " & integer'image(v'length);
    wait;
  end process;
end;
