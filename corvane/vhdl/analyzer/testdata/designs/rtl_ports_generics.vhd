-- Port and generic forms: unconstrained array-of-vector ports, record element
-- formals, null-width generics, buffer and linkage ports, unconstrained record
-- ports constrained by their actuals, and time/real generics turned into counts.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_pg_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type rec_t is record data : std_logic_vector(7 downto 0); valid : std_logic; end record;
  type rec_array is array (natural range <>) of rec_t;
  function ones (n : natural) return std_logic_vector;
end;
package body rtl_pg_pkg is
  function ones (n : natural) return std_logic_vector is
    variable r : std_logic_vector(n - 1 downto 0) := (others => '1');
  begin return r; end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_pg_pkg.all;
entity rtl_pg_leaf is
  generic (NAME : string := "rtl_pg_leaf"; T : time := 5 ns; K : real := 0.5;
           IV : integer_vector := (1, 2, 3); BV : boolean_vector(0 to 1) := (true, false);
           INIT : std_logic_vector := ones(4));
  port (d : in slv_array(open)(7 downto 0); r : in rec_t; y : out std_logic_vector(7 downto 0);
        o : out rec_t; w : out std_logic_vector(INIT'range) := INIT);
end;
architecture rtl of rtl_pg_leaf is
begin
  process (all)
    variable acc : std_logic_vector(7 downto 0);
  begin
    acc := (others => '0');
    for i in d'range loop acc := acc xor d(i); end loop;
    y <= acc;
    o <= r;
    w <= INIT;
  end process;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_pg_pkg.all;
entity rtl_pg_top is port (a : in std_logic_vector(15 downto 0); v : in std_logic; z : out std_logic_vector(15 downto 0)); end;
architecture rtl of rtl_pg_top is
  signal regs : rec_array(0 to 3);
  signal arr : slv_array(0 to 2)(7 downto 0);
  signal dv : std_logic_vector(7 downto 0);
  signal vv : std_logic;
  signal ww : std_logic_vector(5 downto 0);
begin
  arr <= (a(7 downto 0), a(15 downto 8), x"00");
  u1 : entity work.rtl_pg_leaf
    generic map (NAME => "u1" & "_x", T => 2 * 5 ns, K => 1.0 / 3.0, IV => (0, 0), BV => (true, true), INIT => "101010")
    port map (d => arr, r.data => a(7 downto 0), r.valid => v,
              y(3 downto 0) => z(3 downto 0), y(7 downto 4) => z(11 downto 8),
              o.data => dv, o.valid => vv, w => ww);
  u2 : entity work.rtl_pg_leaf
    port map (d(0) => regs(1).data, d(1) => regs(2).data(7 downto 0), r => regs(0),
              y => z(15 downto 8), o => regs(3), w => open);
  z(7 downto 4) <= dv(3 downto 0);
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_pg_padder is
  generic (W : natural := 8; PAD : natural := 0; USER_W : natural := 0);
  port (x : in std_logic_vector(W - 1 downto 0);
        user : in std_logic_vector(USER_W - 1 downto 0);
        y : out std_logic_vector(W + PAD + USER_W - 1 downto 0));
end;
architecture rtl of rtl_pg_padder is
  signal p : std_logic_vector(PAD - 1 downto 0) := (others => '0');
  constant Z : std_logic_vector(PAD - 1 downto 0) := (PAD - 1 downto 0 => '0');
  constant E : string := "";
  constant NULLV : unsigned(-1 downto 0) := "";
begin
  y <= user & p & x;
  g : if PAD > 0 generate
    p(PAD - 1) <= x(x'high);
  end generate;
  process (all) begin
    for i in PAD - 1 downto 0 loop
      null;
    end loop;
    assert E'length = 0 and NULLV'length = 0 and Z'length = PAD;
  end process;
end;
library ieee;
use ieee.std_logic_1164.all;
entity rtl_pg_pad_top is port (x : in std_logic_vector(7 downto 0); y : out std_logic_vector(7 downto 0); z : out std_logic_vector(11 downto 0)); end;
architecture rtl of rtl_pg_pad_top is
  constant NOUSER : std_logic_vector(-1 downto 0) := (others => '0');
begin
  u0 : entity work.rtl_pg_padder port map (x => x, user => NOUSER, y => y);
  u1 : entity work.rtl_pg_padder generic map (W => 8, PAD => 2, USER_W => 2) port map (x => x, user => "10", y => z);
  u2 : entity work.rtl_pg_padder generic map (W => 8, PAD => 0, USER_W => 0) port map (x => x, user => "", y => open);
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_pg_cnt_buf is
  port (clk : in std_logic; q : buffer unsigned(3 downto 0); tc : out std_logic);
end;
architecture rtl of rtl_pg_cnt_buf is
begin
  q <= q + 1 when rising_edge(clk);
  tc <= '1' when q = 15 else '0';
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_pg_buf_top is
  port (clk : in std_logic; q1 : out unsigned(3 downto 0); q2 : buffer unsigned(3 downto 0); tc : inout std_logic; ana : linkage bit);
end;
architecture rtl of rtl_pg_buf_top is
  signal q3 : unsigned(3 downto 0);
begin
  u1 : entity work.rtl_pg_cnt_buf port map (clk => clk, q => q1, tc => open);
  u2 : entity work.rtl_pg_cnt_buf port map (clk => clk, q => q2, tc => tc);
  u3 : entity work.rtl_pg_cnt_buf port map (clk => clk, q => q3, tc => open);
  tc <= 'Z';
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package rtl_pg_stream_pkg is
  type stream_t is record
    data  : std_logic_vector;
    user  : std_logic_vector;
    valid : std_logic;
  end record;
  type u_arr is array (natural range <>) of unsigned;
  function sum (a : u_arr) return unsigned;
end;
package body rtl_pg_stream_pkg is
  function sum (a : u_arr) return unsigned is
    variable acc : unsigned(a'element'range) := (others => '0');
  begin
    for i in a'range loop acc := acc + a(i); end loop;
    return acc;
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_pg_stream_pkg.all;
entity rtl_pg_stage is
  generic (INIT : std_logic_vector := x"00");
  port (clk : in std_logic; i : in stream_t; o : out stream_t; vals : in u_arr; total : out unsigned);
end;
architecture rtl of rtl_pg_stage is
  signal r : i'subtype;
  alias idata is i.data;
  signal pad : std_logic_vector(INIT'range) := INIT;
begin
  process (clk) begin
    if rising_edge(clk) then
      r <= i;
      r.data <= idata xor (idata'range => pad(pad'low));
      total <= sum(vals);
    end if;
  end process;
  o <= r;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rtl_pg_stream_pkg.all;
entity rtl_pg_stream_top is port (clk : in std_logic); end;
architecture rtl of rtl_pg_stream_top is
  signal a, b : stream_t(data(15 downto 0), user(3 downto 0));
  signal v : u_arr(0 to 3)(7 downto 0);
  signal t : unsigned(7 downto 0);
  subtype s8_t is stream_t(data(7 downto 0), user(0 downto 0));
  signal c, d : s8_t;
  signal t2 : unsigned(7 downto 0);
begin
  u : entity work.rtl_pg_stage generic map (INIT => x"5A") port map (clk, a, b, v, t);
  u2 : entity work.rtl_pg_stage port map (clk => clk, i => c, o => d, vals => v(0 to 1), total => t2);
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
entity rtl_pg_timing is
  generic (CLK_PERIOD : time := 10 ns; CLK_HZ : real := 100.0e6; BAUD : real := 115200.0;
           DEBOUNCE : time := 5 ms; W : positive := 8);
  port (clk : in std_logic; x : in std_logic_vector(W - 1 downto 0); y : out natural);
end;
architecture rtl of rtl_pg_timing is
  constant CYCLES : natural := DEBOUNCE / CLK_PERIOD;
  constant CYCLES2 : natural := 1 ms / CLK_PERIOD;
  constant DIV : positive := positive(round(CLK_HZ / BAUD));
  constant DIV2 : natural := natural(ceil(real(CYCLES) / 3.0));
  constant CNT_W : natural := integer(ceil(log2(real(CYCLES + 1))));
  constant HZ_INT : natural := integer(CLK_HZ);
  constant NS_PER_CLK : real := real(CLK_PERIOD / 1 ps) / 1000.0;
  constant HALF : time := CLK_PERIOD / 2;
  constant RATIO : real := 1.0 / real(DIV);
  signal cnt : unsigned(CNT_W - 1 downto 0);
begin
  y <= to_integer(unsigned(x)) mod 2**(W - 1) + CYCLES2 + DIV2 + HZ_INT / 1000 + integer(NS_PER_CLK * 10.0);
  process (clk) begin
    if rising_edge(clk) then
      if cnt = CYCLES - 1 then cnt <= (others => '0'); else cnt <= cnt + 1; end if;
    end if;
  end process;
end;
