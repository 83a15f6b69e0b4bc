-- Subprogram forms: aliases that pick overloads by signature (IEEE operators
-- included), functions that return from every branch with no final return,
-- out signal parameters read only through attributes, expanded names through
-- process, block and function labels, and declarations in an entity's own
-- declarative part.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_sa_conv_pkg is
  function conv (x : integer) return std_logic_vector;
  function conv (x : std_logic_vector) return integer;
  function conv (x : integer; w : natural) return std_logic_vector;
  procedure put (x : integer);
  procedure put (x : std_logic_vector);
end;
package body rtl_sa_conv_pkg is
  function conv (x : integer) return std_logic_vector is begin return std_logic_vector(to_signed(x, 32)); end;
  function conv (x : std_logic_vector) return integer is begin return to_integer(signed(x)); end;
  function conv (x : integer; w : natural) return std_logic_vector is begin return std_logic_vector(to_signed(x, w)); end;
  procedure put (x : integer) is begin report integer'image(x); end;
  procedure put (x : std_logic_vector) is begin report to_hstring(x); end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_sa_conv_pkg.all;
entity rtl_sa_aliases is port (v : in std_logic_vector(7 downto 0); i : out integer; o : out std_logic_vector(31 downto 0)); end;
architecture rtl of rtl_sa_aliases is
  alias to_int is conv [std_logic_vector return integer];
  alias to_vec is conv [integer return std_logic_vector];
  alias to_vec_w is work.rtl_sa_conv_pkg.conv [integer, natural return std_logic_vector];
  alias put_int is put [integer];
  alias put_vec is put [std_logic_vector];
  alias num_add is ieee.numeric_std."+" [unsigned, natural return unsigned];
  alias sl_and is "and" [std_ulogic, std_ulogic return ux01];
begin
  i <= to_int(v);
  o <= to_vec(5);
  process (v)
    variable u : unsigned(7 downto 0);
  begin
    put_int(to_int(v));
    put_vec(to_vec_w(3, 8));
    u := num_add(unsigned(v), 1);
    put_vec(sl_and(v(0), v(1)) & v);
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
package rtl_sa_returns_pkg is
  type op_t is (ADD, SUB, PASS);
  function f (x : integer) return integer;
  function g (o : op_t; a, b : integer) return integer;
  function h (s : std_logic) return boolean;
end;
package body rtl_sa_returns_pkg is
  function f (x : integer) return integer is
  begin
    if x > 0 then
      return 1;
    else
      return 0;
    end if;
  end;
  function g (o : op_t; a, b : integer) return integer is
  begin
    case o is
      when ADD => return a + b;
      when SUB => return a - b;
      when PASS => return a;
    end case;
  end;
  function h (s : std_logic) return boolean is
  begin
    loop
      return s = '1';
    end loop;
  end;
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_sa_out_params is port (clk : in std_logic; y : out std_logic_vector(7 downto 0); z : out std_logic); end;
architecture rtl of rtl_sa_out_params is
  procedure clear (signal s : out std_logic_vector) is
  begin
    s <= (s'range => '0');
    for i in s'low to s'high loop
      if i = s'left then s(i) <= '1'; end if;
    end loop;
    assert s'length > 0 and s'ascending = false;
  end;
  procedure put (signal s : out std_logic; variable v : out integer) is
  begin
    v := 3;
    v := v + 1;
    s <= '1';
  end;
begin
  process (clk)
    variable n : integer;
  begin
    if rising_edge(clk) then
      clear(y);
      put(z, n);
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_sa_expanded is generic (W : positive := 4); port (a : in std_logic_vector(W - 1 downto 0); y : out std_logic); end;
architecture rtl of rtl_sa_expanded is
  signal s : std_logic;
  function f (x : std_logic_vector) return std_logic is
    variable acc : std_logic := '0';
  begin
    for i in x'range loop f.acc := f.acc xor f.x(i); end loop;
    return acc;
  end;
begin
  p : process (a)
    variable v : std_logic;
  begin
    p.v := a(0);
    s <= p.v and rtl_sa_expanded.a(rtl_sa_expanded.W - 1);
  end process;
  b : block
    signal bs : std_logic;
  begin
    b.bs <= rtl.s;
    y <= f(a) xor b.bs;
  end block;
end;

library ieee;
use ieee.std_logic_1164.all;
entity rtl_sa_entity_decls is
  generic (W : positive := 8);
  port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : out std_logic_vector(W - 1 downto 0));
  subtype word_t is std_logic_vector(W - 1 downto 0);
  type state_t is (IDLE, BUSY);
  constant ZERO : word_t := (others => '0');
  signal shared_flag : std_logic := '0';
  function inv (x : word_t) return word_t;
  function inv (x : word_t) return word_t is begin return not x; end;
  attribute dont_touch : string;
  attribute dont_touch of shared_flag : signal is "true";
  alias clk_a : std_logic is clk;
  use ieee.numeric_std.all;
begin
  assert W > 0;
end entity;
architecture rtl of rtl_sa_entity_decls is
  signal st : state_t := IDLE;
  signal r : word_t := ZERO;
begin
  process (clk_a) begin
    if rising_edge(clk_a) then
      r <= inv(d);
      shared_flag <= not shared_flag;
      st <= BUSY when st = IDLE else IDLE;
      q <= std_logic_vector(unsigned(r) + 1);
    end if;
  end process;
end;
