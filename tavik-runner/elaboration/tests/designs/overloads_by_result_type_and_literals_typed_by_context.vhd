-- Overloads told apart only by result type or by the base type of a parameter subtype, string and
-- bit-string literals typed by the overload they are passed to, enumeration literals shared by two types
-- in aggregates, case choices and comparisons, a deferred constant, a recursive function over a record.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package p is
  function f(x : integer) return integer;
  function f(x : integer) return boolean;
  type color is (red, green, '0', '1');
  type light is (red, amber, green);
  procedure show(s : string);
  procedure show(s : std_logic_vector);
  function g(x : unsigned) return integer;
  function g(x : signed) return integer;
  type rec is record a : integer; b : bit; end record;
  function "="(l, r : rec) return boolean;
  constant dc : integer;
  function usedc return integer;
  type node is record v : integer; d : natural; end record;
  function sumr(n : node) return integer;
  function zeros(n : natural) return bit_vector;
end package;
package body p is
  function f(x : integer) return integer is begin return x + 1; end;
  function f(x : integer) return boolean is begin return x > 0; end;
  procedure show(s : string) is begin report "string " & s; end;
  procedure show(s : std_logic_vector) is begin report "slv " & to_string(s); end;
  function g(x : unsigned) return integer is begin return 1; end;
  function g(x : signed) return integer is begin return 2; end;
  function "="(l, r : rec) return boolean is begin return l.a = r.a; end;
  function usedc return integer is begin return 42; end;
  constant dc : integer := 21;
  function sumr(n : node) return integer is
  begin
    if n.d = 0 then return n.v; end if;
    return n.v + sumr((v => n.v, d => n.d - 1));
  end;
  function zeros(n : natural) return bit_vector is
    variable r : bit_vector(1 to n);
  begin
    return (r'range => '0');
  end;
end package body;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.p.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable i : integer;
    variable b : boolean;
    variable c : color;
    variable l : light;
    variable bv : bit_vector(0 to 1);
    variable sv : std_ulogic_vector(0 to 1);
    variable ch : character;
    variable r1, r2 : rec;
  begin
    i := f(3); b := f(3);
    report integer'image(i) & " " & boolean'image(b);
    if f(3) then report "bool ctx"; end if;
    c := '0'; l := red; c := red;
    if c = red then report "c red"; end if;
    if l = green then report "l green"; end if;
    bv := ('0', '1'); sv := ('1', '0'); ch := '0';
    case c is when '0' => report "zero"; when red => report "redc"; when others => null; end case;
    case bv is when "01" => report "bv01"; when others => null; end case;
    if bv(0) = '0' and sv(0) = '1' and ch = '0' then report "lits ok"; end if;
    show(std_logic_vector'("01"));
    show(string'("ab"));
    report integer'image(g(unsigned'(x"AB"))) & integer'image(g(signed'(x"AB")));
    r1 := (1, '0'); r2 := (1, '1');
    report boolean'image(r1 = r2) & boolean'image(r1 /= r2);
    report integer'image(usedc) & " " & integer'image(dc);
    report integer'image(sumr((v => 2, d => 3)));
    report integer'image(work.p.f(4)) & boolean'image(work.p.f(4));
    wait;
  end process;
end;
