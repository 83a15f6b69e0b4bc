-- Declarations nested where VHDL-2008 allows them: packages declared in an
-- architecture and in a process, types, aliases, attribute specifications and
-- generic package and subprogram instances in a process, components and
-- configuration specifications in generate bodies and blocks, attribute
-- specifications that tell overloads apart by signature, user operators.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_nd_local_packages is port (clk : in std_logic; y : out integer); end;
architecture rtl of rtl_nd_local_packages is
  package rtl_nd_local_pkg is
    constant K : integer := 3;
    signal shared_sig : std_logic;
    function twice (x : integer) return integer;
  end package;
  package body rtl_nd_local_pkg is
    function twice (x : integer) return integer is begin return 2 * x; end;
  end package body;
  use rtl_nd_local_pkg.all;
begin
  shared_sig <= clk;
  process (clk)
    package proc_pkg is
      variable counter : integer := 0;
      constant STEP : integer := K;
    end package;
    use proc_pkg.all;
  begin
    if rising_edge(clk) then
      counter := counter + STEP;
      y <= twice(counter);
    end if;
  end process;
end;

package rtl_nd_gen_pkg is generic (N : natural); constant M : natural := N * 2; end;
library ieee;
use ieee.std_logic_1164.all;
entity rtl_nd_leaf is port (a : in std_logic; y : out std_logic); end;
architecture rtl of rtl_nd_leaf is begin y <= not a; end;
library ieee;
use ieee.std_logic_1164.all;
entity rtl_nd_generate is port (a : in std_logic_vector(3 downto 0); y : out std_logic_vector(3 downto 0)); end;
architecture rtl of rtl_nd_generate is
begin
  g : for i in 0 to 3 generate
    component rtl_nd_leaf port (a : in std_logic; y : out std_logic); end component;
    for u : rtl_nd_leaf use entity work.rtl_nd_leaf(rtl);
    signal t : std_logic;
    attribute keep : boolean;
    attribute keep of t : signal is true;
    type small_t is range 0 to 3;
    constant IDX : small_t := small_t(i);
    function inv (x : std_logic) return std_logic is begin return not x; end;
    alias ai : std_logic is a(i);
    package gp is new work.rtl_nd_gen_pkg generic map (N => i);
  begin
    u : rtl_nd_leaf port map (ai, t);
    y(i) <= inv(t) when gp.M > 0 else t;
  end generate;
  b : block
    component rtl_nd_leaf port (a : in std_logic; y : out std_logic); end component;
    signal bus_s : std_logic_vector(1 downto 0) bus;
    disconnect bus_s : std_logic_vector after 1 ns;
  begin
    bb : block (a(0) = '1') begin
      bus_s <= guarded a(1 downto 0);
    end block;
  end block;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_nd_max_pkg is
  generic (type T; function "<" (a, b : T) return boolean is <>);
  function max2 (a, b : T) return T;
end;
package body rtl_nd_max_pkg is
  function max2 (a, b : T) return T is begin if a < b then return b; end if; return a; end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_nd_process_fsm is port (clk, rst : in std_logic; d : in unsigned(7 downto 0); y : out unsigned(7 downto 0); busy : out std_logic); end;
architecture rtl of rtl_nd_process_fsm is
  function gmax generic (type T; function ">" (a, b : T) return boolean is <>) parameter (a, b : T) return T is
  begin
    if a > b then return a; end if;
    return b;
  end function;
  signal peak : unsigned(7 downto 0);
begin
  fsm : process (clk)
    type state_t is (S_IDLE, S_RUN, S_DONE);
    subtype cnt_t is natural range 0 to 15;
    variable st : state_t := S_IDLE;
    variable cnt : cnt_t := 0;
    constant LIMIT : cnt_t := cnt_t'high - 2;
    alias hi_nib : unsigned(3 downto 0) is d(7 downto 4);
    attribute mark : string;
    attribute mark of st : variable is "fsm";
    package umax is new work.rtl_nd_max_pkg generic map (T => unsigned(7 downto 0));
    function imax is new gmax generic map (T => integer);
    impure function at_limit return boolean is begin return cnt = LIMIT; end;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        st := S_IDLE; cnt := 0; peak <= (others => '0');
      else
        case st is
          when S_IDLE => if hi_nib /= 0 then st := S_RUN; end if;
          when S_RUN =>
            cnt := imax(cnt, 0) + 1;
            peak <= umax.max2(peak, d);
            if at_limit then st := S_DONE; end if;
          when S_DONE => st := S_IDLE; cnt := 0;
        end case;
      end if;
      busy <= '1' when st = S_RUN else '0';
      y <= peak;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_nd_aliases_sigs is port (clk : in std_logic; a : in unsigned(7 downto 0); y : out unsigned(7 downto 0)); end;
architecture rtl of rtl_nd_aliases_sigs is
  alias rise is ieee.std_logic_1164.rising_edge [std_ulogic return boolean];
  alias add is ieee.numeric_std."+" [unsigned, unsigned return unsigned];
  alias slv is std_logic_vector;
  alias int is integer;
  alias sl is std_ulogic;

  function sq (x : integer) return integer is begin return x * x; end;
  function sq (x : unsigned) return unsigned is begin return resize(x * x, x'length); end;
  attribute inline : boolean;
  attribute inline of sq [integer return integer] : function is true;
  attribute inline of sq [unsigned return unsigned] : function is false;
  group sig_pair is (signal, signal);
  signal s1, s2 : sl;
  group pair1 : sig_pair (s1, s2);
  attribute note_attr : string;
  attribute note_attr of pair1 : group is "paired";
  signal i : int;
  signal v : slv(3 downto 0);
begin
  process (clk) begin
    if rise(clk) then
      y <= add(a, sq(a));
      i <= sq(3);
      s1 <= '0';
      v <= slv(a(3 downto 0));
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_nd_fix_pkg is
  type fix_t is record m : signed(15 downto 0); e : integer range -8 to 7; end record;
  function "=" (a, b : fix_t) return boolean;
  function "+" (a, b : fix_t) return fix_t;
  function "<" (a, b : fix_t) return boolean;
  type word_arr is array (natural range <>) of std_logic_vector(7 downto 0);
  function "and" (a, b : word_arr) return word_arr;
  attribute pins : integer_vector;
  attribute cfg : string;
  alias to_slv is to_stdlogicvector [bit_vector return std_logic_vector];
end;
package body rtl_nd_fix_pkg is
  function "=" (a, b : fix_t) return boolean is begin return a.m = b.m and a.e = b.e; end;
  function "+" (a, b : fix_t) return fix_t is begin return (a.m + b.m, a.e); end;
  function "<" (a, b : fix_t) return boolean is begin return a.m < b.m; end;
  function "and" (a, b : word_arr) return word_arr is
    variable r : word_arr(a'range);
  begin
    for i in a'range loop r(i) := a(i) and b(i); end loop;
    return r;
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_nd_fix_pkg.all;
entity rtl_nd_operators is port (x, y : in fix_t; eq : out boolean; z : out fix_t);
  attribute cfg of rtl_nd_operators : entity is "top";
end;
architecture rtl of rtl_nd_operators is
  signal w1, w2 : word_arr(0 to 3);
  signal p : std_logic;
  attribute pins of p : signal is (1, 2, 3);
  attribute cfg of rtl : architecture is "rtl";
  signal v : std_logic_vector(3 downto 0);
begin
  eq <= x = y and not (x < y);
  z <= x + y;
  w1 <= w1 and w2;
  v <= to_slv(bit_vector'("1010"));
  g : for i in 0 to 1 generate
    signal t : std_logic;
    attribute cfg of t : signal is "g";
  begin
    t <= p;
    assert t'cfg = "g" and t'path_name /= "" and g'simple_name = "g";
  end generate;
  assert rtl_nd_operators'cfg = "top" and rtl'cfg = "rtl" and p'pins(1) = 2;
end;
