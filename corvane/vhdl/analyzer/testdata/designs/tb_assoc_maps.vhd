-- Associations in calls and maps as test benches write them: formals associated in
-- parts (elements, slices, nested records), conversions, named open, open record outputs,
-- unconstrained ports associated by slices, generic maps with types and subprograms.
entity tba_m3 is end;
architecture a of tba_m3 is
  type rec is record a : integer; v : bit_vector(3 downto 0); end record;
  procedure q (r : in rec) is begin end;
  procedure p (v : in bit_vector(3 downto 0)) is begin end;
  procedure pk (v : in bit_vector(3 downto 0); k : integer := 1) is begin end;
begin
  process begin
    p(v(3 downto 2) => "00", v(1 downto 0) => "11");
    p(v(3) => '1', v(2 downto 0) => "000");
    pk(v => "0000", k => open);
    pk(v(3) => '1', v(2) => '1', v(1) => '1', v(0) => '0', k => open);
    q(r.a => 0, r.v(3 downto 2) => "00", r.v(1 downto 0) => "11");
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tba_m4 is end;
architecture a of tba_m4 is
  type inner is record x, y : integer; end record;
  type outer is record i : inner; f : std_logic_vector(1 downto 0); end record;
  type oarr is array (0 to 1) of outer;
  procedure q (r : in outer) is begin end;
  procedure qa (v : in oarr; n : natural := 0) is begin end;
  procedure p (v : in bit_vector(3 downto 0)) is begin end;
  procedure conv (signal o : out std_logic_vector(7 downto 0)) is begin o <= (others => '0'); end;
  procedure convv (variable o : out std_logic_vector(7 downto 0)) is begin o := (others => '0'); end;
  function pick (v : unsigned(7 downto 0)) return natural is begin return 0; end;
  signal u : unsigned(7 downto 0);
  signal s8 : std_logic_vector(7 downto 0);
begin
  process
    variable vu : unsigned(7 downto 0);
    variable n : natural;
  begin
    p(v(0) => '1', v(2) => '0', v(1) => '1', v(3) => '0');
    q(r.i.x => 1, r.i.y => 2, r.f(1) => '0', r.f(0) => '1');
    q(r.f => "00", r.i => (1, 2));
    qa(v(1).i => (1, 2), v(1).f => "00", v(0) => ((3, 4), "11"), n => 2);
    convv(unsigned(o) => vu);
    n := pick(v => unsigned(s8));
    n := pick(unsigned(s8));
    wait;
  end process;
  process
  begin
    conv(o(7 downto 4) => s8(3 downto 0), o(3 downto 0) => s8(7 downto 4));
    conv(o => s8);
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package tba_m5p is
  type inner is record x, y : std_logic; end record;
  type outer is record i : inner; f : std_logic_vector(1 downto 0); end record;
  type oarr is array (0 to 1) of outer;
  function to_sl (b : boolean) return std_logic;
  function to_bool (s : std_logic) return boolean;
end;
package body tba_m5p is
  function to_sl (b : boolean) return std_logic is begin if b then return '1'; end if; return '0'; end;
  function to_bool (s : std_logic) return boolean is begin return s = '1'; end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tba_m5p.all;
entity tba_m5c is
  port (r : in outer; v : in oarr; d : in std_logic_vector(7 downto 0);
        o : out std_logic_vector(7 downto 0); ro : out outer; flag : out std_logic; cnt : out unsigned(3 downto 0));
end;
architecture a of tba_m5c is begin
  o <= d; ro <= r; flag <= '1'; cnt <= (others => '0');
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tba_m5p.all;
entity tba_m5 is end;
architecture a of tba_m5 is
  signal a, b : std_logic_vector(3 downto 0);
  signal c, e : std_logic;
  signal f2 : std_logic_vector(1 downto 0);
  signal rr : outer;
  signal ok : boolean;
  signal n : natural;
  signal cu : std_logic_vector(3 downto 0);
begin
  u1 : entity work.tba_m5c port map (
    r.i.x => c, r.i.y => '0', r.f(1) => e, r.f(0) => c,
    v(0) => rr, v(1).i => rr.i, v(1).f => f2,
    d(7 downto 4) => a, d(3 downto 0) => b,
    o(7 downto 4) => a, o(3 downto 0) => b,
    ro.i => rr.i, ro.f => f2,
    to_bool(flag) => ok,
    std_logic_vector(cnt) => cu);
  u2 : entity work.tba_m5c port map (
    r => (i => (c, e), f => f2), v => (others => rr), d => a & b,
    o => open, ro => open, flag => open, cnt => open);
end;

package tba_m6p is
  type rec is record x, y : bit; end record;
end;
use work.tba_m6p.all;
entity tba_m6c is port (ro : out rec; bo : out bit); end;
architecture a of tba_m6c is begin ro <= ('0', '0'); bo <= '0'; end;
use work.tba_m6p.all;
entity tba_m6 is end;
architecture a of tba_m6 is
begin
  u2 : entity work.tba_m6c port map (ro => open, bo => open);
  u3 : entity work.tba_m6c port map (bo => open);
end;

library ieee;
use ieee.std_logic_1164.all;
package tba_m7p is
  type urec is record v : std_logic_vector; k : std_logic; end record;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.tba_m7p.all;
entity tba_m7c is
  port (d : in std_logic_vector; o : out std_logic_vector; r : in urec; ro : out urec);
end;
architecture a of tba_m7c is begin
  o <= d;
  ro <= r;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.tba_m7p.all;
entity tba_m7 is end;
architecture a of tba_m7 is
  signal a, b : std_logic_vector(3 downto 0);
  signal y : std_logic_vector(7 downto 0);
  signal k : std_logic;
  signal rr : urec(v(3 downto 0));
begin
  u1 : entity work.tba_m7c port map (
    d(7 downto 4) => a, d(3 downto 0) => b,
    o(7 downto 0) => y,
    r.v => a, r.k => k,
    ro => rr);
  u2 : entity work.tba_m7c port map (d => a & b, o => y, r => rr, ro.v => a, ro.k => k);
end;

package tba_m11p is
  type rec is record a, b : integer; end record;
  type prot is protected
    procedure push (item : rec; prio : natural := 0);
    impure function peek (idx : natural := 0) return rec;
  end protected;
  procedure show (r : rec; tag : string := "");
  alias display is show [rec, string];
  function swap generic (type t) parameter (x : t) return t;
  function swap_rec is new swap generic map (t => rec);
end;
package body tba_m11p is
  type prot is protected body
    variable last : rec := (0, 0);
    procedure push (item : rec; prio : natural := 0) is begin last := item; end;
    impure function peek (idx : natural := 0) return rec is begin return last; end;
  end protected body;
  procedure show (r : rec; tag : string := "") is begin report tag & integer'image(r.a); end;
  function swap generic (type t) parameter (x : t) return t is begin return x; end;
end;
use work.tba_m11p.all;
entity tba_m11 is end;
architecture a of tba_m11 is
  shared variable q : prot;
begin
  process
    variable r : rec;
  begin
    q.push(item => (1, 2));
    q.push(item.a => 3, item.b => 4, prio => 1);
    q.push(prio => 2, item => r);
    r := q.peek(idx => 0);
    r := q.peek;
    r.a := q.peek(0).a + q.peek.b;
    display(r => r, tag => "x");
    display(r.a => 1, r.b => 2);
    r := swap_rec(x.a => 5, x.b => 6);
    r := swap_rec(x => r);
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package tba_m13p is
  type cfg_t is record width, depth : natural; name : string(1 to 4); end record;
  function to_int (s : std_logic_vector) return integer;
  function to_slv8 (i : integer) return std_logic_vector;
end;
package body tba_m13p is
  function to_int (s : std_logic_vector) return integer is begin return to_integer(unsigned(s)); end;
  function to_slv8 (i : integer) return std_logic_vector is begin return std_logic_vector(to_unsigned(i, 8)); end;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.tba_m13p.all;
entity tba_m13c is
  generic (CFG : cfg_t; type data_t; function image (d : data_t) return string);
  port (d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0); x : in data_t);
end;
architecture a of tba_m13c is begin
  q <= d;
  process (x) begin report CFG.name & image(x); end process;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tba_m13p.all;
entity tba_m13 is end;
architecture a of tba_m13 is
  component tba_m13c is
    generic (CFG : cfg_t; type data_t; function image (d : data_t) return string);
    port (d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0); x : in data_t);
  end component;
  signal a, b : std_logic_vector(7 downto 0);
  signal n : integer;
  signal u : unsigned(7 downto 0);
  signal t : time;
begin
  u1 : entity work.tba_m13c
    generic map (CFG.width => 8, CFG.depth => 16, CFG.name => "fifo", data_t => time, image => time'image)
    port map (d => a and b, q => open, x => t);
  u2 : entity work.tba_m13c
    generic map (CFG => (8, 16, "abcd"), data_t => integer, image => integer'image)
    port map (d => to_slv8(n), to_int(q) => n, x => n + 1);
  u3 : component tba_m13c
    generic map (CFG => (width => 1, depth => 2, name => "u3  "), data_t => unsigned(7 downto 0), image => to_hstring)
    port map (d => std_logic_vector(u), unsigned(q) => u, x => inertial u);
  u4 : tba_m13c
    generic map ((1, 2, "u4  "), bit, bit'image)
    port map (x"00", open, '1');
end;

