-- Test bench corners (4): equality of generic-type values in packages, entities and generic
-- subprograms, implicit operations of user enumeration arrays, partially constrained arrays,
-- boxed generic operators, protected shared variables through aliases and external names,
-- std_logic_textio beside textio, conversions on both sides of a port.
package tbd_m29_gen is
  generic (type t);
  type arr_t is array (natural range <>) of t;
  type ptr_t is access t;
  function same (a, b : t) return boolean;
  function all_same (v : arr_t) return boolean;
  function count (v : arr_t; x : t) return natural;
end;
package body tbd_m29_gen is
  function same (a, b : t) return boolean is begin return a = b and not (a /= b); end;
  function all_same (v : arr_t) return boolean is
  begin
    for i in v'range loop
      if v(i) /= v(v'low) then return false; end if;
    end loop;
    return v = v;
  end;
  function count (v : arr_t; x : t) return natural is
    variable n : natural := 0;
    variable p : ptr_t := new t'(x);
  begin
    for i in v'range loop
      if v(i) = p.all then n := n + 1; end if;
    end loop;
    deallocate(p);
    return n;
  end;
end;

package tbd_m30_gen is
  generic (type t);
  type arr_t is array (natural range <>) of t;
  function f1 (v : arr_t) return boolean;
end;
package body tbd_m30_gen is
  function f1 (v : arr_t) return boolean is
    variable i : natural := 0;
  begin
    if v(i) /= v(0) then return false; end if;
    if v(0) /= v(1) then return false; end if;
    if v(i) = v(i) then return false; end if;
    if v(i) /= v(v'low) then return false; end if;
    return true;
  end;
end;

package tbd_m31_gen is
  generic (type t);
  type arr_t is array (natural range <>) of t;
  function f1 (v : arr_t) return boolean;
  function f2 (v : arr_t) return boolean;
end;
package body tbd_m31_gen is
  function f1 (v : arr_t) return boolean is
  begin
    return v(0) /= v(1);
  end;
  function f2 (v : arr_t) return boolean is
  begin
    return v(0) = v(1);
  end;
end;

package tbd_m32_gen is
  generic (type t);
  function f2 (a, b : t) return boolean;
end;
package body tbd_m32_gen is
  function f2 (a, b : t) return boolean is
  begin
    return a = b;
  end;
end;

package tbd_m33_gen is
  generic (type t; DEF : t);
  constant SAME : boolean := DEF = DEF;
end;
entity tbd_m33 is generic (type t; DEF : t); end;
architecture a of tbd_m33 is
  constant SAME : boolean := DEF = DEF;
begin
end;

entity tbd_m34 is generic (type t; DEF : t); end;
architecture a of tbd_m34 is
  constant SAME : boolean := DEF = DEF;
  function f (x, y : t) return boolean is begin return x = y; end;
begin
  assert DEF /= DEF;
end;
package tbd_m34p is
  generic (type t; DEF : t);
  function g (x, y : t) return boolean;
end;
package body tbd_m34p is
  function g (x, y : t) return boolean is begin return x /= y; end;
end;

package tbd_m35p is
  function eq generic (type t) parameter (a, b : t) return boolean;
  function find generic (type t; type vec_t) parameter (v : vec_t; x : t) return integer;
end;
package body tbd_m35p is
  function eq generic (type t) parameter (a, b : t) return boolean is begin return a = b; end;
  function find generic (type t; type vec_t) parameter (v : vec_t; x : t) return integer is
  begin
    return -1;
  end;
end;
entity tbd_m35_reg is
  generic (type t; RESET_VAL : t);
  port (clk, rst : in bit; d : in t; q : out t; changed : out boolean);
end;
architecture rtl of tbd_m35_reg is
  type rec_t is record v : t; valid : boolean; end record;
  type arr_t is array (0 to 1) of t;
  signal r : rec_t := (RESET_VAL, false);
  signal hist : arr_t := (others => RESET_VAL);
begin
  process (clk) begin
    if clk'event and clk = '1' then
      if rst = '1' then
        r <= (RESET_VAL, false);
      else
        r <= (d, true);
        hist <= (d, hist(0));
      end if;
    end if;
  end process;
  q <= r.v;
  changed <= hist(0) /= hist(1) or r /= (RESET_VAL, false) or hist = (RESET_VAL, RESET_VAL);
  process begin
    wait until d = RESET_VAL;
    wait on d;
    wait;
  end process;
end;
use work.tbd_m35p.all;
entity tbd_m35 is end;
architecture a of tbd_m35 is
  function eq_int is new eq generic map (t => integer);
  signal clk, rst : bit;
  signal d, q : real;
  signal ch : boolean;
begin
  u : entity work.tbd_m35_reg generic map (t => real, RESET_VAL => 0.0) port map (clk, rst, d, q, ch);
  assert eq_int(1, 1);
end;

entity tbd_m36 is end;
architecture a of tbd_m36 is
  type level_t is ('L', 'M', 'H', 'X');
  type lvl_vec is array (natural range <>) of level_t;
  type state_t is (idle, busy);
  type state_vec is array (natural range <>) of state_t;
  signal b : boolean := false;
  signal bt : bit := '0';
  signal bv : bit_vector(7 downto 0);
  signal boolv : boolean_vector(0 to 3) := (others => false);
  constant LV : lvl_vec := "LMHX";
  constant SV : state_vec := (idle, busy);
begin
  process (b, bt)
    variable x : boolean;
    variable y : bit;
  begin
    if rising_edge(b) or falling_edge(bt) or rising_edge(bt) then
      report to_string(LV) & to_string(bv) & to_hstring(bv) & to_ostring(bv) & to_string(bt) & to_string(b);
    end if;
    x := and boolv;
    boolv <= not boolv and (boolv sll 1);
    x := or (boolv xor (true, false, true, false));
    y := bt ?= '1';
    y := bv ?= x"0F";
    y := bt ?< '1';
    if ?? bt then null; end if;
    if bt then null; end if;
    x := maximum(SV) = busy and minimum(LV) = 'L';
    x := SV < (busy, idle);
    bv <= bv rol 1;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
entity tbd_m37 is end;
architecture a of tbd_m37 is
  type mem_t is array (natural range <>) of std_logic_vector;
  subtype byte_mem_t is mem_t(open)(7 downto 0);
  signal m : byte_mem_t(0 to 15);
  type rec_t is record addr : std_logic_vector; data : mem_t; end record;
  subtype rec_part_t is rec_t(addr(3 downto 0));
  signal r : rec_part_t(data(0 to 1)(7 downto 0));
  function depth (x : mem_t) return natural is begin return x'length; end;
  procedure fill (signal s : out byte_mem_t; v : std_logic_vector(7 downto 0)) is
  begin
    for i in s'range loop s(i) <= v; end loop;
  end;
begin
  process
    variable v : byte_mem_t(0 to 3);
  begin
    v := (x"01", x"02", x"03", x"04");
    m(0 to 3) <= v;
    r.data(1) <= v(2);
    report integer'image(depth(m)) & integer'image(m'element'length) & integer'image(v(0)'length);
    fill(m, x"00");
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tbd_m38_sorter is
  generic (type t; function "<" (l, r : t) return boolean is <>; function to_string (x : t) return string is <>);
  port (a, b : in t; lo, hi : out t);
end;
architecture rtl of tbd_m38_sorter is
begin
  lo <= a when a < b else b;
  hi <= b when a < b else a;
  process (a, b) begin
    if a = b then report "equal " & to_string(a); end if;
  end process;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tbd_m38 is end;
architecture a of tbd_m38 is
  signal ia, ib, il, ih : integer;
  signal ua, ub, ul, uh : unsigned(7 downto 0);
  signal ta, tb, tl, th : time;
begin
  s1 : entity work.tbd_m38_sorter generic map (t => integer) port map (ia, ib, il, ih);
  s2 : entity work.tbd_m38_sorter generic map (t => unsigned(7 downto 0)) port map (ua, ub, ul, uh);
  s3 : entity work.tbd_m38_sorter generic map (t => time, "<" => "<", to_string => time'image) port map (ta, tb, tl, th);
end;

package tbd_m40p is
  type cnt_t is protected
    procedure inc;
    impure function get return natural;
  end protected;
  shared variable global_cnt : cnt_t;
end;
package body tbd_m40p is
  type cnt_t is protected body
    variable n : natural := 0;
    procedure inc is begin n := n + 1; end;
    impure function get return natural is begin return n; end;
  end protected body;
end;
use work.tbd_m40p.all;
entity tbd_m40 is end;
architecture a of tbd_m40 is
  shared variable local_cnt : cnt_t;
  alias gc is work.tbd_m40p.global_cnt;
  alias lc : cnt_t is local_cnt;
begin
  process
    alias ext is <<variable @work.tbd_m40p.global_cnt : cnt_t>>;
    procedure bump (variable c : inout cnt_t) is begin c.inc; end;
  begin
    gc.inc;
    lc.inc;
    ext.inc;
    bump(gc);
    bump(ext);
    report integer'image(gc.get + lc.get + ext.get + work.tbd_m40p.global_cnt.get);
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_textio.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tbd_m41 is end;
architecture a of tbd_m41 is
begin
  process
    variable l : line;
    variable v : std_logic_vector(7 downto 0) := x"A5";
    variable u : unsigned(7 downto 0) := x"5A";
    variable s : std_logic;
    variable ok : boolean;
  begin
    hwrite(l, v);
    write(l, v);
    owrite(l, v);
    write(l, u);
    hwrite(l, u);
    write(l, s);
    writeline(output, l);
    l := new string'("A5 1");
    hread(l, v, ok);
    read(l, s);
    read(l, v);
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package tbd_m42p is
  function to_int (v : std_logic_vector) return integer;
  function to_slv (i : integer) return std_logic_vector;
end;
package body tbd_m42p is
  function to_int (v : std_logic_vector) return integer is begin return to_integer(unsigned(v)); end;
  function to_slv (i : integer) return std_logic_vector is begin return std_logic_vector(to_unsigned(i, 8)); end;
end;
library ieee;
use ieee.std_logic_1164.all;
entity tbd_m42c is
  port (d : in std_logic := '0'; io : inout std_logic_vector(7 downto 0); o : out std_logic_vector(7 downto 0));
end;
architecture a of tbd_m42c is begin o <= io; io <= (others => 'Z'); end;
library ieee;
use ieee.std_logic_1164.all;
use work.tbd_m42p.all;
entity tbd_m42 is port (top_io : inout std_logic_vector(15 downto 0)); end;
architecture a of tbd_m42 is
  signal n : integer;
  signal a, b : std_logic;
  signal w : std_logic_vector(7 downto 0);
  constant C_INIT : std_logic := '1';
begin
  u1 : entity work.tbd_m42c port map (d => open, io => top_io(7 downto 0), o => w);
  u2 : entity work.tbd_m42c port map (d => inertial a and b, io => top_io(15 downto 8), o => open);
  u3 : entity work.tbd_m42c port map (d => C_INIT, to_int(io) => to_slv(n), to_int(o) => n);
  u4 : entity work.tbd_m42c port map ('1', top_io(15 downto 8), open);
end;

