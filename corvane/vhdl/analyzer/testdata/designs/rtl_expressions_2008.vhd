-- Expression forms: aggregate targets, conditional variable assignments,
-- std_logic conditions under the condition operator, sized and signed
-- bit-string literals, delimited comments, and 2-D and enumeration-indexed
-- arrays.

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_ex_agg_targets is
  port (a, b : in unsigned(7 downto 0); ci : in std_logic;
        s : out unsigned(7 downto 0); co : out std_logic;
        v : out std_logic_vector(15 downto 0));
end;
architecture rtl of rtl_ex_agg_targets is
  signal hi, lo : std_logic_vector(7 downto 0);
  type arr2 is array (0 to 1) of std_logic_vector(7 downto 0);
  signal pair : arr2;
  signal i : integer;
  signal r : real;
  constant T : time := 10 ns;
  constant HALF : time := T / 2;
  constant CYC : integer := T / 1 ns;
  signal bv : bit_vector(7 downto 0);
begin
  (co, s) <= ('0' & a) + ('0' & b) + ("" & ci);
  (hi, lo) <= v;
  v <= std_logic_vector(a) & std_logic_vector(b);
  pair <= (0 => std_logic_vector(a), 1 => std_logic_vector(b));
  i <= to_integer(unsigned'("0" & a(3 downto 0))) + CYC;
  bv <= to_bitvector(std_logic_vector(a)) sll 2;
  r <= real(i) * 0.5;
  process
    variable x : std_logic_vector(7 downto 0);
    variable q, w : integer;
  begin
    (q, w) := integer_vector'(1, 2);
    x := std_logic_vector(a) when ci = '1' else std_logic_vector(b);
    wait for HALF;
    wait until rising_edge(ci) for 1 us;
    wait on a, b until a = b;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_ex_conditions is port (clk, a, b, en : in std_logic; v : in std_logic_vector(7 downto 0); y, z : out std_logic; u : out unsigned(7 downto 0)); end;
architecture rtl of rtl_ex_conditions is
  signal done : std_logic;
  signal cnt : integer range 0 to 15;
  signal bb : boolean;
  signal bt : bit;
begin
  y <= '1' when a else '0';
  z <= a and b when en else 'Z';
  bb <= ?? a;
  u <= unsigned(v) + 1 when a and b else unsigned(v) sll 1;
  process (clk) begin
    if rising_edge(clk) then
      if a and not b then cnt <= cnt + 1; end if;
      if (a or b) = '1' then null; end if;
      if not en then done <= '1'; end if;
      if v(0) then null; end if;
      if bt then null; end if;
      if a = '1' and bb then null; end if;
      if (a and b) ?= '1' then null; end if;
      assert a report "a low: " & to_string(a) & " v=" & to_hstring(v) & " " & to_string(unsigned(v)) severity note;
      if v = x"00" or v(7 downto 4) = "1111" then null; end if;
    end if;
  end process;
  process begin
    wait until a;
    wait until rising_edge(clk) and en = '1';
    while not done loop wait on done; end loop;
    wait;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_ex_bitstrings is end;
architecture rtl of rtl_ex_bitstrings is
  constant A1 : std_logic_vector(7 downto 0) := 8x"1F";
  constant A2 : std_logic_vector(11 downto 0) := 12d"100";
  constant A3 : std_logic_vector(7 downto 0) := 8sx"F";
  constant A4 : std_logic_vector(7 downto 0) := 8ux"F";
  constant A5 : std_logic_vector(6 downto 0) := 7x"3F";
  constant A6 : std_logic_vector(4 downto 0) := 5o"37";
  constant A7 : std_logic_vector(7 downto 0) := 8sb"101";
  constant A8 : std_logic_vector(2 downto 0) := 3d"7";
  constant A9 : std_logic_vector(7 downto 0) := x"ZZ";
  constant B1 : std_logic_vector(3 downto 0) := b"10XZ";
  constant B2 : std_logic_vector(7 downto 0) := 8x"-";
  constant B3 : std_logic_vector(3 downto 0) := X"a";
  constant B4 : std_logic_vector(0 to 5) := O"7_7";
  constant B5 : bit_vector(15 downto 0) := X"FF_FF";
  constant B7 : std_logic_vector(1 to 0) := x"";
  constant B8 : std_logic_vector(7 downto 0) := 8D"255";
  constant C1 : std_logic_vector(15 downto 0) := 16UB"1";
  constant C3 : unsigned(7 downto 0) := 8d"0";
  constant C4 : signed(7 downto 0) := 8sx"80";
  constant C5 : string := "a""b";
  constant C6 : character := 'a';
  constant C7 : string := "";
begin
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_ex_arrays is port (clk : in std_logic; sel : in natural range 0 to 3; y : out integer); end;
architecture rtl of rtl_ex_arrays is
  type color_t is (RED, GREEN, BLUE);
  type rgb_t is array (color_t) of unsigned(7 downto 0);
  type pix_t is record
    c   : rgb_t;
    pos : integer range 0 to 1023;
    tag : string(1 to 4);
  end record;
  type pix_arr is array (natural range <>) of pix_t;
  type mat_t is array (0 to 3, 0 to 3) of integer;
  constant ID : mat_t := ((1, 0, 0, 0), (0, 1, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1));
  constant Z : mat_t := (others => (others => 0));
  constant DIAG : mat_t := (0 => (0 => 5, others => 0), 1 => (1 => 5, others => 0), others => (others => 1));
  constant PIXELS : pix_arr(0 to 1) := (
    (c => (RED => x"FF", others => x"00"), pos => 0, tag => "red "),
    (c => (x"00", x"FF", x"00"), pos => 1, tag => "grn" & ' '));
  signal cur : pix_t := PIXELS(0);
  signal m : mat_t := ID;
  type lut2d is array (natural range <>, natural range <>) of std_logic;
  constant L : lut2d(0 to 1, 0 to 3) := ("0110", "1001");
begin
  process (clk)
    variable acc : integer;
  begin
    if rising_edge(clk) then
      acc := 0;
      for r in mat_t'range(1) loop
        for c in m'range(2) loop
          acc := acc + m(r, c) * DIAG(c, r);
        end loop;
      end loop;
      for col in color_t loop
        cur.c(col) <= cur.c(col) + 1;
      end loop;
      for col in rgb_t'range loop
        acc := acc + to_integer(cur.c(col));
      end loop;
      cur.tag(1) <= 'x';
      m(sel, 3 - sel) <= acc;
      y <= acc + m'length(1) * m'length(2) + L'high(2);
      if L(1, sel) = '1' then y <= 0; end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity rtl_ex_entity_stmts is
  generic (N : positive := 4);
  port (clk : in std_logic; q : out unsigned(3 downto 0); flag : out std_logic);
begin
  check_n : assert N > 0 report "bad N" severity failure;
  mon : process (clk) is
  begin
    if rising_edge(clk) then
      assert not is_x(std_logic_vector'(0 => clk)) report "clk X" severity warning;
    end if;
  end process;
end entity;
architecture rtl of rtl_ex_entity_stmts is
  procedure bump (variable v : out integer; signal s : out std_logic; signal d : inout std_logic) is
  begin
    v := 1;
    v := v + 1;
    s <= '1';
    d <= not d;
  end procedure;
  function clamp (x : integer) return integer is
  begin
    if x > N then return N; end if;
    return x;
  end function;
  signal tog : std_logic := '0';
begin
  q <= q + 1 when rising_edge(clk);
  flag <= q(0) and q(1);
  process (clk)
    variable n : integer;
    constant LIM : integer := 10;
    function lim_of (x : integer) return integer is begin return x mod LIM + clamp(x); end;
  begin
    if rising_edge(clk) then
      bump(n, flag, tog);
      n := lim_of(n);
    end if;
  end process;
end;
