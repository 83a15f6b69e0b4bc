-- Generic subprograms with boxed operator defaults ("=" and "<" is <>), instantiated for
-- records with an explicit equality, vectors, std_logic and time (positional generic map);
-- a generic procedure waiting on a signal parameter of its generic type; conditional
-- variable assignments to records, elements and slices; 'subtype and 'element of
-- parameters and signals; partially constrained arrays of vectors and record subtypes.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package gs2_gen_pkg is
  function find generic (type t; function "=" (l, r : t) return boolean is <>)
    parameter (v : t; pool : t; n : natural) return integer;
  procedure wait_value generic (type t; function "=" (l, r : t) return boolean is <>; function image (x : t) return string)
    parameter (signal s : in t; value : t; timeout : time := 1 us);
  function clamp generic (type t; function "<" (l, r : t) return boolean is <>) parameter (x, lo, hi : t) return t;
end;
package body gs2_gen_pkg is
  function find generic (type t; function "=" (l, r : t) return boolean is <>)
    parameter (v : t; pool : t; n : natural) return integer is
  begin
    if v = pool then return n; end if;
    return -1;
  end;
  procedure wait_value generic (type t; function "=" (l, r : t) return boolean is <>; function image (x : t) return string)
    parameter (signal s : in t; value : t; timeout : time := 1 us) is
  begin
    if not (s = value) then
      wait until s = value for timeout;
    end if;
    assert s = value report "timeout waiting for " & image(value) & ", have " & image(s) severity error;
  end;
  function clamp generic (type t; function "<" (l, r : t) return boolean is <>) parameter (x, lo, hi : t) return t is
  begin
    if x < lo then return lo; elsif hi < x then return hi; end if;
    return x;
  end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.gs2_gen_pkg.all;
entity tb2_generic_subprograms is end;
architecture tb of tb2_generic_subprograms is
  type pt is record x, y : integer; end record;
  function pt_eq (l, r : pt) return boolean is begin return l.x = r.x; end;
  function pt_img (p : pt) return string is begin return "(" & to_string(p.x) & "," & to_string(p.y) & ")"; end;
  function find_pt is new find generic map (t => pt, "=" => pt_eq);
  function find_int is new find generic map (t => integer);
  procedure wait_pt is new wait_value generic map (t => pt, image => pt_img);
  procedure wait_slv is new wait_value generic map (t => std_logic_vector, "=" => "=", image => to_hstring);
  procedure wait_sl is new wait_value generic map (t => std_logic, image => to_string);
  function clamp_int is new clamp generic map (t => integer);
  function clamp_u is new clamp generic map (t => unsigned, "<" => "<");
  function clamp_time is new clamp generic map (time);
  signal p : pt := (0, 0);
  signal v : std_logic_vector(3 downto 0) := x"0";
  signal b : std_logic := '0';
begin
  p <= (1, 2) after 10 ns;
  v <= x"5" after 20 ns;
  b <= '1' after 30 ns;
  process
    variable k : integer;
    variable q : pt;
    variable arr : integer_vector(0 to 3) := (others => 0);
    variable u : unsigned(3 downto 0);
  begin
    k := find_pt((1, 5), (1, 7), 3) + find_int(2, 2, 1);
    wait_pt(p, (1, 9));
    wait_slv(v, x"5", 50 ns);
    wait_sl(b, '1');
    k := clamp_int(k, 0, 10);
    u := clamp_u(x"F", x"2", x"9");
    report time'image(clamp_time(now, 1 ns, 5 ns));
    q := (3, 4) when k > 2 else (0, 0);
    q.x := 5 when q.y = 4 else 6;
    arr(k mod 4) := 1 when u = x"9" else 2 when u > 3 else 3;
    arr(0 to 1) := (7, 8) when b = '1' else (9, 10);
    wait;
  end process;
end;

library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package gs2_arrays_pkg is
  type slv_array_t is array (natural range <>) of std_logic_vector;
  subtype byte_array_t is slv_array_t(open)(7 downto 0);
  type rec_t is record id : natural; payload : slv_array_t; end record;
  subtype rec4_t is rec_t(payload(0 to 3)(7 downto 0));
  function reverse (v : std_logic_vector) return std_logic_vector;
  function sum (a : byte_array_t) return natural;
  function head (r : rec_t) return std_logic_vector;
end;
package body gs2_arrays_pkg is
  function reverse (v : std_logic_vector) return std_logic_vector is
    variable r : v'subtype;
    variable e : v'element;
  begin
    for i in v'range loop
      e := v(i);
      r(v'high - i + v'low) := e;
    end loop;
    return r;
  end;
  function sum (a : byte_array_t) return natural is
    variable s : natural := 0;
    variable tmp : a'element;
  begin
    for i in a'range loop
      tmp := a(i);
      s := s + to_integer(unsigned(tmp));
    end loop;
    return s;
  end;
  function head (r : rec_t) return std_logic_vector is
  begin
    return r.payload(r.payload'low);
  end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.gs2_arrays_pkg.all;
entity tb2_element_subtypes is end;
architecture tb of tb2_element_subtypes is
  signal bytes : byte_array_t(0 to 3) := (x"01", x"02", x"03", x"04");
  signal r : rec4_t := (id => 1, payload => (others => x"AA"));
  signal words : slv_array_t(0 to 1)(15 downto 0);
begin
  process
    variable v : std_logic_vector(7 downto 0) := "00000001";
    variable copy : bytes'subtype;
    variable rv : r'subtype;
    variable w : words'element;
  begin
    v := reverse(v);
    copy := bytes;
    rv := r;
    rv.payload(2) := reverse(r.payload(1));
    w := x"BEEF";
    words <= (others => w);
    report integer'image(sum(copy)) & to_hstring(head(rv)) & integer'image(rv.payload'length) & integer'image(rv.payload(0)'length);
    assert sum(bytes) = 10;
    wait;
  end process;
end;
