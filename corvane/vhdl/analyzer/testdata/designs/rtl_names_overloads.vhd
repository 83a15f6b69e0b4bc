-- Name resolution as RTL leans on it: user log2/maximum beside math_real and
-- STANDARD, enumeration literals named like textio procedures or shared by two
-- types, record elements named like attributes, selective use clauses, and
-- named association on IEEE functions.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_no_util_pkg is
  function log2 (n : natural) return natural;
  function maximum (a, b : integer) return integer;
  function minimum (a, b : integer) return integer;
  function to_slv (n, w : natural) return std_logic_vector;
end;
package body rtl_no_util_pkg is
  function log2 (n : natural) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop r := r + 1; end loop;
    return r;
  end;
  function maximum (a, b : integer) return integer is begin if a > b then return a; end if; return b; end;
  function minimum (a, b : integer) return integer is begin if a < b then return a; end if; return b; end;
  function to_slv (n, w : natural) return std_logic_vector is begin return std_logic_vector(to_unsigned(n, w)); end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;
use work.rtl_no_util_pkg.all;
entity rtl_no_cmd is
  generic (DEPTH : positive := 100);
  port (clk : in std_logic; cmd : in std_logic_vector(1 downto 0); a : out unsigned(log2(DEPTH) - 1 downto 0));
end;
architecture rtl of rtl_no_cmd is
  type cmd_t is (IDLE, READ, WRITE, FLUSH);
  signal state : cmd_t;
  constant AW : natural := log2(DEPTH);
  constant AW2 : natural := integer(ceil(log2(real(DEPTH))));
  constant M : integer := maximum(AW, AW2) + minimum(3, 4);
  constant R : real := log2(8.0);
  signal max : integer;
begin
  process (clk)
    variable l : line;
  begin
    if rising_edge(clk) then
      case cmd is
        when "00" => state <= IDLE;
        when "01" => state <= READ;
        when "10" => state <= WRITE;
        when others => state <= FLUSH;
      end case;
      case state is
        when READ => a <= a + 1;
        when WRITE => a <= unsigned(to_slv(M, a'length));
        when IDLE | FLUSH => null;
      end case;
      if state = WRITE then
        write(l, string'("write"));
        writeline(output, l);
      end if;
      max <= maximum(max, 3);
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_no_attr_names is port (length : in natural; value : in std_logic_vector(7 downto 0); image : out std_logic; high : out integer); end;
architecture rtl of rtl_no_attr_names is
  type hdr_t is record
    length : unsigned(15 downto 0);
    high, low : integer;
    left : std_logic;
    base : natural;
    value : std_logic_vector(7 downto 0);
    event : boolean;
  end record;
  signal h : hdr_t;
  signal count : integer;
  signal data : std_logic_vector(7 downto 0);
  signal resize_en : std_logic;
  signal delayed : std_logic;
  signal quiet : boolean;
begin
  h.length <= to_unsigned(length, h.length'length);
  h.high <= h.length'high + value'length + h.value'high;
  h.left <= value(value'left);
  h.value <= value;
  h.event <= value'event;
  high <= h.high;
  image <= h.left;
  count <= h.base + length;
  data <= h.value;
  delayed <= value(0)'delayed(1 ns);
  quiet <= value'quiet;
end;

library work;
use work.all;
library ieee, std;
use ieee.std_logic_1164.std_logic, ieee.std_logic_1164.std_logic_vector, ieee.std_logic_1164.rising_edge;
use ieee.std_logic_1164."and", ieee.std_logic_1164."not";
use ieee.numeric_std.unsigned, ieee.numeric_std."+", ieee.numeric_std.to_unsigned, ieee.numeric_std."=";
use std.standard.all;
entity rtl_no_sel is port (clk : in std_logic; a : in std_logic_vector(3 downto 0); y : out std_logic_vector(3 downto 0)); end;
architecture rtl of rtl_no_sel is
  signal c : unsigned(3 downto 0);
begin
  process (clk) begin
    if rising_edge(clk) then
      c <= c + 1;
      if c = to_unsigned(3, 4) then null; end if;
      y <= std_logic_vector(c) and not a;
    end if;
  end process;
end;
library ieee;
use ieee.std_logic_1164.all;
entity rtl_no_sel_top is end;
library work;
use work.all;
architecture a of rtl_no_sel_top is
  signal clk : std_logic;
  signal a, y : std_logic_vector(3 downto 0);
  component rtl_no_sel port (clk : in std_logic; a : in std_logic_vector(3 downto 0); y : out std_logic_vector(3 downto 0)); end component;
begin
  u : rtl_no_sel port map (clk, a, y);
  u2 : entity work.rtl_no_sel port map (clk, a, open);
  u3 : component rtl_no_sel port map (clk => clk, a => a, y => open);
end;

package rtl_no_rx_pkg is
  type rx_state_t is (IDLE, START, DATA, STOP);
end;
package rtl_no_tx_pkg is
  type tx_state_t is (IDLE, LOAD, SHIFT, STOP);
  function IDLE_count return natural;
end;
package body rtl_no_tx_pkg is
  function IDLE_count return natural is begin return 0; end;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.rtl_no_rx_pkg.all, work.rtl_no_tx_pkg.all;
entity rtl_no_states is port (clk : in std_logic; go : in std_logic; done : out boolean); end;
architecture rtl of rtl_no_states is
  signal rx : rx_state_t := IDLE;
  signal tx : tx_state_t := IDLE;
  type both_t is record r : rx_state_t; t : tx_state_t; end record;
  signal b : both_t := (IDLE, IDLE);
  type rx_arr is array (rx_state_t) of natural;
  constant COST : rx_arr := (IDLE => 0, START => 1, DATA => 8, STOP => 1);
begin
  process (clk) begin
    if rising_edge(clk) then
      case rx is
        when IDLE => if go = '1' then rx <= START; end if;
        when START => rx <= DATA;
        when DATA => rx <= STOP;
        when STOP => rx <= IDLE;
      end case;
      case tx is
        when IDLE | STOP => tx <= LOAD;
        when others => tx <= tx_state_t'succ(tx);
      end case;
      done <= rx = IDLE and tx = STOP and b.r /= STOP;
      b <= (r => rx, t => IDLE);
      if COST(IDLE) = IDLE_count then null; end if;
      if rx_state_t'(IDLE) = rx then null; end if;
      report rx_state_t'image(IDLE) & tx_state_t'image(STOP);
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.fixed_float_types.all;
entity rtl_no_named_assoc is port (a : in unsigned(7 downto 0); s : in signed(7 downto 0); y : out unsigned(15 downto 0); z : out signed(15 downto 0)); end;
architecture rtl of rtl_no_named_assoc is
  signal t : unsigned(11 downto 0);
  signal f : sfixed(3 downto -4);
  signal uf : ufixed(3 downto -4);
  signal fl : float32;
  procedure incr (variable v : inout integer; by : in integer := 1; signal flag : out std_logic) is
  begin
    v := v + by;
    flag <= '1';
  end procedure;
  signal fl_s : std_logic;
begin
  y <= resize(arg => a, new_size => 16);
  z <= resize(SIZE_RES => z, ARG => s);
  t <= to_unsigned(ARG => 5, SIZE_RES => t) + shift_left(ARG => resize(a, 12), COUNT => 2);
  f <= to_sfixed(arg => 1.5, size_res => f);
  uf <= resize(arg => uf + 1, left_index => uf'high, right_index => uf'low, overflow_style => fixed_saturate);
  fl <= to_float(arg => 3.25, size_res => fl);
  process
    variable n : integer := 0;
  begin
    incr(n, flag => fl_s);
    incr(by => 3, v => n, flag => fl_s);
    incr(n, 2, fl_s);
    wait;
  end process;
end;
