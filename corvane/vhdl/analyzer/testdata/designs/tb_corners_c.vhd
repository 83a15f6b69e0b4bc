-- Test bench corners (3): external names as actuals, textio calls inside methods named
-- like textio, nested generic packages, IEEE calls as case choices, null ranges, labels on
-- sequential statements, closely related array conversions, force/release forms, passive
-- entity statements.
library ieee;
use ieee.std_logic_1164.all;
entity tbx_m14d is port (clk : in std_logic); end;
architecture rtl of tbx_m14d is
  signal state : std_logic_vector(3 downto 0) := "0000";
  constant DEPTH : natural := 16;
begin
  process (clk) begin if rising_edge(clk) then state <= state(2 downto 0) & not state(3); end if; end process;
end;
library ieee;
use ieee.std_logic_1164.all;
entity tbx_m14mon is generic (N : natural); port (s : in std_logic_vector(3 downto 0)); end;
architecture a of tbx_m14mon is begin
  process (s) begin report to_string(s) & " of " & integer'image(N); end process;
end;
library ieee;
use ieee.std_logic_1164.all;
entity tbx_m14 is end;
architecture sim of tbx_m14 is
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns;
  dut : entity work.tbx_m14d port map (clk);
  mon : entity work.tbx_m14mon
    generic map (N => <<constant .tbx_m14.dut.DEPTH : natural>>)
    port map (s => <<signal .tbx_m14.dut.state : std_logic_vector(3 downto 0)>>);
  b : block
    alias st is <<signal ^.dut.state : std_logic_vector>>;
  begin
    process (st) begin
      if st'event and st(0) = '1' then report "bit0 " & time'image(st'last_event); end if;
    end process;
    process begin
      wait until <<signal .tbx_m14.dut.state : std_logic_vector(3 downto 0)>>(3) = '1';
      wait;
    end process;
  end block;
end;

use std.textio.all;
package tbx_m16p is
  type log_t is protected
    procedure write (msg : string);
    procedure writeline (msg : string; level : natural := 0);
    procedure read (variable v : out integer);
    impure function image (x : integer) return string;
  end protected;
  procedure write (variable lg : inout log_t; msg : string; n : integer);
end;
package body tbx_m16p is
  type log_t is protected body
    variable buf : line;
    variable last : integer := 0;
    procedure write (msg : string) is
    begin
      write(buf, msg);
      write(buf, string'(" "));
      write(buf, last);
    end;
    procedure writeline (msg : string; level : natural := 0) is
      variable l : line;
    begin
      write(msg);
      write(l, msg & image(level));
      writeline(output, l);
      writeline(output, buf);
    end;
    procedure read (variable v : out integer) is
      variable l : line := new string'("42");
    begin
      read(l, v);
      deallocate(l);
    end;
    impure function image (x : integer) return string is
    begin
      return integer'image(x);
    end;
  end protected body;
  procedure write (variable lg : inout log_t; msg : string; n : integer) is
  begin
    lg.write(msg & integer'image(n));
  end;
end;
use work.tbx_m16p.all;
use std.textio.all;
entity tbx_m16 is end;
architecture a of tbx_m16 is
  shared variable lg : log_t;
begin
  process
    variable l : line;
    variable i : integer;
  begin
    lg.write("hello");
    lg.writeline("x", level => 2);
    lg.read(i);
    write(lg, "n=", 3);
    write(l, string'("plain"));
    writeline(output, l);
    wait;
  end process;
end;

package tbx_m17_q is
  generic (type item_t; CAP : positive := 4);
  type store_t is array (0 to CAP - 1) of item_t;
  function first (s : store_t) return item_t;
end;
package body tbx_m17_q is
  function first (s : store_t) return item_t is begin return s(0); end;
end;
package tbx_m17_outer is
  generic (type t; N : positive);
  package inner is new work.tbx_m17_q generic map (item_t => t, CAP => N);
  use inner.all;
  subtype buf_t is store_t;
  function head (b : buf_t) return t;
end;
package body tbx_m17_outer is
  function head (b : buf_t) return t is begin return inner.first(b); end;
end;
package tbx_m17_user is
  generic (package o is new work.tbx_m17_outer generic map (<>));
  use o.all;
  function twice_head (b : buf_t) return t;
end;
package body tbx_m17_user is
  function twice_head (b : buf_t) return t is begin return head(b); end;
end;
package tbx_m17_ints is new work.tbx_m17_outer generic map (t => integer, N => 3);
package tbx_m17_int_user is new work.tbx_m17_user generic map (o => work.tbx_m17_ints);
use work.tbx_m17_ints.all;
entity tbx_m17 is end;
architecture a of tbx_m17 is
  constant B : buf_t := (1, 2, 3);
  constant C : work.tbx_m17_ints.inner.store_t := (4, 5, 6);
begin
  process begin
    report integer'image(head(B) + work.tbx_m17_int_user.twice_head(C) + inner.first(C));
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
entity tbx_m18 is end;
architecture a of tbx_m18 is
  constant C : std_logic_vector := x"AB";
  constant D : std_logic_vector(7 downto 0) := x"CD";
  alias R : std_logic_vector(0 to 7) is D;
  signal v : std_logic_vector(7 downto 0);
  constant S : string := "hello";
  function f (x : std_logic_vector) return std_logic_vector is
    alias n : std_logic_vector(x'length - 1 downto 0) is x;
  begin
    return n(3 downto 0);
  end;
begin
  v(3 downto 0) <= R(4 to 7);
  v(7 downto 4) <= D(3 downto 0);
  v <= C(0 to 3) & C(4 to 7);
  assert S(2 to 3) = "el";
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tbx_m19 is end;
architecture a of tbx_m19 is
  signal u : unsigned(3 downto 0);
  signal v : std_logic_vector(3 downto 0);
  signal i : integer range 0 to 15;
  constant K : unsigned(3 downto 0) := to_unsigned(5, 4);
  constant OP_ADD : std_logic_vector(3 downto 0) := "0001";
  constant OP_SUB : std_logic_vector(3 downto 0) := std_logic_vector(to_unsigned(2, 4));
begin
  process (all) begin
    case u is
      when to_unsigned(0, 4) => null;
      when K => null;
      when "0001" | "0010" => null;
      when K + 1 => null;
      when not K => null;
      when others => null;
    end case;
    case v is
      when OP_ADD => null;
      when OP_SUB => null;
      when std_logic_vector(to_unsigned(3, 4)) => null;
      when To_StdLogicVector(bit_vector'("0100")) => null;
      when x"F" => null;
      when others => null;
    end case;
    case i is
      when to_integer(K) => null;
      when to_integer(unsigned'("0110")) to 8 => null;
      when 0 | 1 | 2 | 3 | 4 => null;
      when 9 to 15 => null;
    end case;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tbx_m21 is generic (W : natural := 0; NAME : string := ""); end;
architecture a of tbx_m21 is
  constant EMPTY : std_logic_vector(-1 downto 0) := (others => '0');
  constant EMPTY2 : std_logic_vector(W - 1 downto 0) := (others => '0');
  constant NULL_STR : string := "";
  constant NULL_STR2 : string(1 to 0) := (others => ' ');
  constant NULL_IV : integer_vector(1 to 0) := (others => 0);
  constant J : std_logic_vector := EMPTY & "1" & EMPTY2;
  type small is range -5 to 5;
  subtype neg is small range -5 to -1;
  constant SN : neg := neg'low;
  type fract is range -1.0 to 1.0;
  constant HALF : fract := 0.5;
  type mem_t is array (natural range <>) of std_logic_vector(7 downto 0);
  constant NO_MEM : mem_t(0 to -1) := (others => x"00");
  constant BIGT : time := time'high;
  constant LOWI : integer := integer'low;
  constant SLC : std_logic_vector(3 downto 0) := x"A";
  constant NS : std_logic_vector(0 downto 1) := "";
  signal u : unsigned(W downto 0);
begin
  process
    variable v : std_logic_vector(7 downto 0);
  begin
    v := x"12";
    if EMPTY'length = 0 and NULL_STR'length = 0 and J'length = 1 then
      report "null" & NULL_STR & NAME & NULL_STR2;
    end if;
    v(3 downto 4) := "";
    v(0 downto 1) := EMPTY;
    for i in EMPTY'range loop null; end loop;
    for i in 5 downto 6 loop null; end loop;
    for i in 10 to 0 loop null; end loop;
    assert SLC(3 downto 4)'length = 0;
    wait;
  end process;
end;

entity tbx_m22 is end;
architecture a of tbx_m22 is
  constant R : real := real(2**40);
  constant T : time := 2**20 * 1 ns;
  constant U : real := real(1000000 * 1000000);
  constant L : integer := 10**9;
  constant Q : time := 1 ms * 10**6;
  type big_int is range 0 to 2**40;
  constant B : big_int := 2**39;
  constant C : big_int := big_int'high / 2;
begin
end;

entity tbx_m23 is end;
architecture a of tbx_m23 is
  signal s : bit;
  impure function f (x : integer) return integer is
  begin
    ret : return x + 1;
  end function f;
begin
  p : postponed process is
    variable sev : severity_level := note;
    variable n : integer := 0;
  begin
    a1 : assert n = 0 report "n" severity sev;
    r1 : report "hello" severity warning;
    v1 : n := f(n);
    s1 : s <= '1' after 1 ns;
    i1 : if n > 0 then
      n1 : null;
    elsif n < 0 then
      null;
    else
      null;
    end if i1;
    c1 : case n is
      when 0 => null;
      when others => null;
    end case c1;
    l1 : for i in 0 to 3 loop
      l2 : while n < 10 loop
        n := n + 1;
        x1 : exit l1 when n = 7;
        nx : next l2 when n = 5;
      end loop l2;
    end loop l1;
    w1 : wait for 1 ns;
  end postponed process p;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tbx_m24 is end;
architecture a of tbx_m24 is
  type my_int_vec is array (natural range <>) of natural;
  type byte_arr is array (0 to 3) of std_logic_vector(7 downto 0);
  type ubyte_arr is array (0 to 3) of unsigned(7 downto 0);
  type bv_arr is array (0 to 3) of bit_vector(7 downto 0);
begin
  process
    variable iv : integer_vector(0 to 2) := (1, 2, 3);
    variable rv : real_vector(0 to 2);
    variable mv : my_int_vec(0 to 2);
    variable ba : byte_arr;
    variable ua : ubyte_arr;
    variable bva : bv_arr;
    variable sv : std_ulogic_vector(7 downto 0);
    variable slv : std_logic_vector(7 downto 0);
  begin
    rv := real_vector(iv);
    mv := my_int_vec(iv);
    iv := integer_vector(rv);
    ua := ubyte_arr(ba);
    ba := byte_arr(ua);
    sv := slv;
    slv := sv;
    slv := std_logic_vector(sv);
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
entity tbx_m25 is port (po : out std_logic; pi : in std_logic); end;
architecture a of tbx_m25 is
  signal s, t : std_logic;
  signal sel : integer range 0 to 3;
  signal v : std_logic_vector(1 downto 0);
begin
  process
    variable a, b : std_logic;
    variable n : integer;
  begin
    (a, b) := v when sel = 0 else std_logic_vector'("10");
    with sel select (a, b) := v when 0, "11" when 1, "00" when others;
    n := 1 when s = '1' else 2 when t = '1' else 3;
    s <= force '1' when sel = 1 else '0';
    with sel select t <= force in '1' when 0 | 1, '0' when others;
    po <= force out '1';
    pi <= force in '0';
    wait for 1 ns;
    s <= release;
    t <= release in;
    po <= release out;
    pi <= release;
    v <= ('1', '0') when sel = 2 else "00";
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
package tbx_m27p is
  procedure check_stable (signal s : in std_logic; t : time; name : string);
end;
package body tbx_m27p is
  procedure check_stable (signal s : in std_logic; t : time; name : string) is
  begin
    wait until s'event;
    assert s'last_event >= t or true report name & " glitch" severity warning;
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.tbx_m27p.all;
entity tbx_m27 is
  generic (SETUP : time := 1 ns);
  port (clk, d : in std_logic; q : out std_logic);
begin
  assert SETUP > 0 ns report "bad setup" severity failure;
  chk : check_stable(d, SETUP, "d");
  mon : postponed process (clk)
    variable edges : natural := 0;
  begin
    if rising_edge(clk) then
      edges := edges + 1;
      assert d'stable(SETUP) report "setup violation on d" severity error;
    end if;
  end process mon;
  psl_like : assert not (clk = '1' and d = 'X') report "X on d";
end entity tbx_m27;
architecture rtl of tbx_m27 is begin
  q <= d when rising_edge(clk);
end;

