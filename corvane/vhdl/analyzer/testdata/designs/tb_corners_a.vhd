-- VHDL-2008 corners from test benches (1): nested protected types, resolved records,
-- generic packages with boxed subprogram defaults, local packages, 'subtype objects.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tbc_corner1 is end;
architecture a of tbc_corner1 is
  type stack_t is protected
    procedure push (x : integer);
    impure function pop return integer;
  end protected;
  type stack_t is protected body
    variable data : integer_vector(0 to 15);
    variable sp : natural := 0;
    procedure push (x : integer) is begin data(sp) := x; sp := sp + 1; end procedure;
    impure function pop return integer is begin sp := sp - 1; return data(sp); end function;
  end protected body;
  type pair_t is protected
    procedure put (a, b : integer);
    impure function sum return integer;
  end protected;
  type pair_t is protected body
    variable s1, s2 : stack_t;
    procedure put (a, b : integer) is begin s1.push(a); s2.push(b); end procedure;
    impure function sum return integer is begin return s1.pop + s2.pop; end function;
  end protected body;
  shared variable st : stack_t;
  shared variable pr : pair_t;
  procedure fill (variable s : inout stack_t; n : natural) is
  begin
    for i in 1 to n loop s.push(i); end loop;
  end procedure;
  signal clk, d, q : std_logic := '0';
  signal u : unsigned(7 downto 0);
  signal sel : std_logic;
begin
  process
    variable l : line;
    variable x : integer;
    variable s : string(1 to 3);
  begin
    fill(st, 3);
    x := st.pop;
    pr.put(1, 2);
    x := pr.sum;
    report "dash " & (1 to 3 => '-');
    s := "abc";
    case s is
      when "abc" => null;
      when "def" | "ghi" => null;
      when others => null;
    end case;
    q <= d when sel else '0';
    q <= '1' when sel = '1' else 'Z' when sel = 'Z' else '0';
    with sel select q <= '1' when '1', '0' when others;
    report to_string(u) & to_hstring(u) & to_ostring(u) & to_string(clk);
    x := to_integer(u) when sel else 0;
    wait until clk'delayed(1 ns) = '1';
    assert d'quiet(2 ns) and not d'active and d'last_active > 0 ns and d'last_value = '0';
    assert q'driving and q'driving_value = '0';
    wait on clk, d until clk = '1' for 10 ns;
    wait on u;
    wait until u'event;
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
package res_pkg is
  function resolved_max (s : integer_vector) return integer;
  subtype integer_max is resolved_max integer;
  type integer_max_vector is array (natural range <>) of integer_max;
  function resolved_or (s : boolean_vector) return boolean;
  subtype boolean_or is resolved_or boolean;
  type ctrl_rec is record
    req : std_logic;
    id  : integer;
  end record;
  type ctrl_vec is array (natural range <>) of ctrl_rec;
  function resolve_ctrl (s : ctrl_vec) return ctrl_rec;
  subtype ctrl_res is resolve_ctrl ctrl_rec;
  type slv_vec is array (natural range <>) of std_ulogic_vector;
  subtype byte_res_vec is ((resolved)) slv_vec(0 to 3)(7 downto 0);
  constant ADDR_W : natural := integer(ceil(log2(real(1000))));
  constant PHASE  : real := MATH_PI / 4.0 + sin(0.5) * sqrt(2.0);
  type trans_rec is record
    rdy  : std_logic;
    cnt  : integer_max;
    flag : boolean_or;
    data : std_logic_vector(7 downto 0);
  end record;
end package;
package body res_pkg is
  function resolved_max (s : integer_vector) return integer is
    variable r : integer := integer'low;
  begin
    for i in s'range loop r := maximum(r, s(i)); end loop;
    return r;
  end function;
  function resolved_or (s : boolean_vector) return boolean is
  begin
    return or s;
  end function;
  function resolve_ctrl (s : ctrl_vec) return ctrl_rec is
    variable r : ctrl_rec := ('Z', 0);
  begin
    for i in s'range loop
      if s(i).req /= 'Z' then r := s(i); end if;
    end loop;
    return r;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use work.res_pkg.all;
entity tbc_corner2 is end;
architecture a of tbc_corner2 is
  signal m : integer_max := 0;
  signal f : boolean_or := false;
  signal c : ctrl_res;
  signal bv : byte_res_vec;
  signal t : trans_rec;
  signal mv : integer_max_vector(0 to 1);
begin
  m <= 3;
  m <= 5;
  f <= true;
  f <= false;
  c <= ('1', 3);
  c <= ('Z', 0);
  bv(0) <= x"AA";
  bv(0) <= (others => 'Z');
  t.cnt <= 1;
  tbc_p1: process begin t.cnt <= 2; t.flag <= true; wait; end process;
  mv <= (1, 2);
  mv(0) <= 4;
  assert ADDR_W = 10;
end;

package gen_inc_p is
  function gen_inc_f generic (type t; function "+" (l, r : t) return t is <>; one : t) parameter (x : t) return t;
end;
package body gen_inc_p is
  function gen_inc_f generic (type t; function "+" (l, r : t) return t is <>; one : t) parameter (x : t) return t is begin return x + one; end function;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
package fmt_generic_pkg is
  generic (type t; function to_string (x : t) return string is <>; PREFIX : string := "> ");
  function fmt (x : t) return string;
end;
package body fmt_generic_pkg is
  function fmt (x : t) return string is begin return PREFIX & to_string(x); end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
entity fx_user is
  generic (package fp is new ieee.fixed_generic_pkg generic map (<>); W : natural := 8);
  port (x : in std_logic_vector(W - 1 downto 0); y : out std_logic_vector(W - 1 downto 0));
end;
architecture a of fx_user is
  use fp.all;
  signal s : sfixed(3 downto -(W - 4));
begin
  s <= to_sfixed(x, s);
  y <= to_slv(resize(s * s, s'high, s'low));
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tbc_corner5 is end;
architecture a of tbc_corner5 is
  package int_fmt is new work.fmt_generic_pkg generic map (t => integer);
  package slv_fmt is new work.fmt_generic_pkg generic map (t => std_logic_vector, PREFIX => "slv ");
  package bool_fmt is new work.fmt_generic_pkg generic map (t => boolean, to_string => boolean'image, PREFIX => open);
  package local_p is
    constant C : integer := 3;
    function twice (x : integer) return integer;
  end package local_p;
  package body local_p is
    function twice (x : integer) return integer is begin return 2 * x; end;
  end package body local_p;
  signal a, b : std_logic_vector(7 downto 0);
begin
  u : entity work.fx_user generic map (fp => ieee.fixed_pkg, W => 8) port map (a, b);
  process
    package pp is new work.fmt_generic_pkg generic map (t => real);
    use pp.all;
    use local_p.all;
    function inc is new work.gen_inc_p.gen_inc_f generic map (t => integer, one => 1);
  begin
    report fmt(1.5) & int_fmt.fmt(C) & slv_fmt.fmt(a) & bool_fmt.fmt(true);
    report integer'image(twice(inc(4)));
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity g7 is
  generic (W : positive := 8; DEPTH : positive := 2 ** W; type elem_t; INIT : elem_t;
           subtype_w : natural := W - 1);
  port (d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(subtype_w downto 0));
end;
architecture a of g7 is
  signal held : elem_t := INIT;
begin
  q <= d;
end;
library ieee;
use ieee.std_logic_1164.all;
package tbc_p7 is
  type rec_t is record
    data : std_logic_vector;
    tag  : integer;
  end record;
  function invert (a : std_logic_vector) return std_logic_vector;
  procedure copy (a : in std_logic_vector; b : out std_logic_vector);
end;
package body tbc_p7 is
  function invert (a : std_logic_vector) return std_logic_vector is
    variable r : a'subtype;
    alias ar : std_logic_vector(a'length - 1 downto 0) is a;
  begin
    for i in a'range loop r(i) := not a(i); end loop;
    return r;
  end;
  procedure copy (a : in std_logic_vector; b : out std_logic_vector) is
    variable t : b'subtype;
    constant n : natural := b'length;
  begin
    t := a;
    b := t;
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.tbc_p7.all;
entity tbc_corner7 is end;
architecture x of tbc_corner7 is
  signal s : rec_t(data(7 downto 0));
  signal d, q : std_logic_vector(7 downto 0);
  constant C : std_logic_vector := x"12";
  signal t : C'subtype;
begin
  u : entity work.g7 generic map (W => 8, elem_t => rec_t(data(3 downto 0)), INIT => (x"0", 0)) port map (d, q);
  process
    variable v : s'subtype;
    variable e : s.data'subtype;
  begin
    v := s;
    e := invert(s.data);
    copy(e, v.data);
    t <= C;
    wait;
  end process;
end;

