library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package vec_pkg is
  type vec2 is record x, y : integer; end record;
  function "+"(a, b : vec2) return vec2;
  function "*"(k : integer; a : vec2) return vec2;
  function "="(a, b : vec2) return boolean;
  type tri_t is (no, maybe, yes);
  function "??"(t : tri_t) return boolean;
  function "and"(a, b : tri_t) return tri_t;
  function to_string(v : vec2) return string;
end package;
package body vec_pkg is
  function "+"(a, b : vec2) return vec2 is begin return (a.x + b.x, a.y + b.y); end function;
  function "*"(k : integer; a : vec2) return vec2 is begin return (k * a.x, k * a.y); end function;
  function "="(a, b : vec2) return boolean is begin return a.x = b.x and a.y = b.y; end function;
  function "??"(t : tri_t) return boolean is begin return t = yes; end function;
  function "and"(a, b : tri_t) return tri_t is begin return tri_t'val(minimum(tri_t'pos(a), tri_t'pos(b))); end function;
  function to_string(v : vec2) return string is
  begin
    return "(" & integer'image(v.x) & "," & integer'image(v.y) & ")";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal a, b : unsigned(7 downto 0) := x"0F";
  signal c : unsigned(2 downto 0) := "010";
  signal s : std_logic_vector(15 downto 0);
  signal rst : std_logic := '1';
  signal y : unsigned(7 downto 0);
  signal t1, t2 : tri_t := yes;
begin
  y <= (others => '0') when rst else a + b;
  s <= x"00" & std_logic_vector(a sll to_integer(c));
  process
    variable p : vec2 := (1, 2);
    variable q : vec2;
  begin
    wait for 1 ns;
    report "y " & to_hstring(y) & " s " & to_hstring(s) & " eq " & boolean'image(a = 15) & boolean'image(a = "00001111")
      & boolean'image(a = (a'range => '0')) & " " & to_string(a + b) & " " & integer'image(to_integer(a) + 1);
    rst <= '0';
    q := 3 * p + (10, 20);
    report "q " & to_string(q) & " " & boolean'image(q = (13, 26)) & " " & to_string(p + p);
    if t1 and t2 then report "tri yes"; end if;
    t2 <= maybe;
    wait for 1 ns;
    if not (?? (t1 and t2)) then report "tri not yes"; end if;
    assert t1 report "t1 no";
    while t2 loop end loop;
    report "y " & to_hstring(y) & " " & to_string(a + 1) & " " & to_string(b - a) & " " & to_string(-signed(a));
    wait;
  end process;
end architecture;
