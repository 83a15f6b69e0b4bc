-- A tour of the language in small units: attributes of arrays and scalars, default
-- parameters, generic types in components, waveforms, guarded signals, unaffected, select?.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity pr1 is
  generic (W : positive := 8; INIT : std_logic_vector := x"00"; NAME : string := "pr1");
  port (clk : in std_logic; d : in std_logic_vector(W - 1 downto 0); q : buffer std_logic_vector(W - 1 downto 0);
        o : out std_logic_vector(W - 1 downto 0) := (others => '0'));
end;
architecture a of pr1 is
  type t2 is array (0 to 1, 0 to 1) of integer;
  constant C2 : t2 := ((1, 2), (3, 4));
  type e_t is (A0, A1, A2);
  signal e : e_t;
  signal r : real := 0.0;
begin
  q <= d when rising_edge(clk);
  o <= q;
  process (clk)
    variable i : integer;
    variable b : boolean;
  begin
    if rising_edge(clk) then
      i := C2'length(1) + C2'length(2) + C2'high(2) + C2'low(1) + C2'left(2) + C2'right(1);
      b := C2'ascending(1) and e_t'ascending and d'ascending = false;
      i := i + e_t'pos(e_t'base'high) + integer'base'high / 2**20 + NAME'length + INIT'length;
      for k in C2'range(2) loop i := i + C2(0, k); end loop;
      for k in C2'reverse_range(1) loop i := i + C2(k, 0); end loop;
      e <= e_t'rightof(A0);
      e <= e_t'val(e_t'pos(e) mod 3);
      i := integer'value("12") + e_t'pos(e_t'value("A1"));
      r <= real'high / 2.0 + real'low / 2.0;
      b := d'length = W and q'left = W - 1 and d'subtype'length = W;
      i := time'pos(1 ns) / 1000;
      b := clk'stable and not clk'quiet(1 ns) and clk'last_value = '0';
    end if;
  end process;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package pr2_pkg is
  type rec_t is record a : integer; b : std_logic_vector(3 downto 0); end record;
  type rec_arr_t is array (natural range <>) of rec_t;
  function f (x : integer := 3; y : integer := 4) return integer;
  procedure p (x : in integer; y : out integer; z : inout rec_t);
  procedure p (x : in integer);
  function g return rec_arr_t;
end;
package body pr2_pkg is
  function f (x : integer := 3; y : integer := 4) return integer is begin return x * y; end;
  procedure p (x : in integer; y : out integer; z : inout rec_t) is begin y := x; z.a := x; end;
  procedure p (x : in integer) is begin null; end;
  function g return rec_arr_t is begin return (0 => (1, "0000"), 1 => (a => 2, b => "1111")); end;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.pr2_pkg.all;
entity pr2 is port (o : out integer); end;
architecture a of pr2 is
  signal rs : rec_arr_t(0 to 1);
  signal one : rec_t;
begin
  rs <= g;
  one <= g(1);
  o <= f + f(1) + f(y => 2) + f(x => 1, y => 2) + g(0).a + rs'length + rs(1).b'length;
  process
    variable y : integer;
    variable z : rec_t := (0, (others => '0'));
    variable arr : rec_arr_t(1 to 2) := (others => (a => 0, b => "0000"));
  begin
    p(1, y, z);
    p(x => 2, y => y, z => arr(1));
    p(5);
    p(y => y, x => 3, z => z);
    arr(2).b(1 downto 0) := "10";
    arr(1 to 2) := arr(2) & arr(1);
    arr := (arr(2), arr(1));
    (arr(1).a, arr(2).a) := integer_vector'(7, 8);
    report integer'image(arr(1).a);
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity leaf3 is
  generic (N : positive := 4; M : natural := N * 2; type T; DEF : T);
  port (a : in std_logic_vector(N - 1 downto 0) := (others => '0');
        b : out std_logic_vector(M - 1 downto 0);
        c : inout std_logic;
        t_in : in T := DEF;
        t_out : out T);
end;
architecture rtl of leaf3 is
begin
  b <= a & a when M = 2 * N else (others => '0');
  t_out <= t_in;
  c <= 'Z';
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity top3 is port (x : in std_logic_vector(3 downto 0); y : out std_logic_vector(15 downto 0); z : inout std_logic); end;
architecture s of top3 is
  component leaf3 is
    generic (N : positive := 4; M : natural := N * 2; type T; DEF : T);
    port (a : in std_logic_vector(N - 1 downto 0) := (others => '0');
          b : out std_logic_vector(M - 1 downto 0);
          c : inout std_logic;
          t_in : in T := DEF;
          t_out : out T);
  end component;
  for u1 : leaf3 use entity work.leaf3(rtl);
  signal i1, i2 : integer;
  signal r : real;
begin
  u1 : component leaf3
    generic map (N => 4, T => integer, DEF => 0)
    port map (a => x, b => y(7 downto 0), c => z, t_in => i1, t_out => i2);
  u2 : leaf3
    generic map (4, 8, real, 1.0)
    port map (x, y(15 downto 8), z, open, r);
  u3 : entity work.leaf3
    generic map (N => 2, T => std_logic_vector(1 downto 0), DEF => "00")
    port map (a => open, b => open, c => z, t_out => open);
  u4 : entity work.leaf3
    generic map (N => x'length, M => x'length + 4, T => boolean, DEF => false)
    port map (a => x(3 downto 0), b => open, c => open, t_in => x(0) = '1', t_out => open);
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity pr4 is port (clk, en : in std_logic; d : in std_logic_vector(3 downto 0); q, r : out std_logic_vector(3 downto 0)); end;
architecture a of pr4 is
  signal s, t : std_logic;
  signal g : std_logic register;
  signal v : std_logic_vector(3 downto 0);
  signal sel : std_logic_vector(1 downto 0);
  signal n : integer := 0;
begin
  q <= d when en = '1' else unaffected;
  with sel select r <= d when "00", not d when "01", unaffected when others;
  with sel select? v <= "0001" when "0-", "0010" when "10", "0100" when others;
  s <= transport clk after 2 ns;
  t <= reject 1 ns inertial clk after 3 ns;
  blk : block (en = '1') begin
    g <= guarded d(0) after 1 ns;
  end block;
  n <= n + 1 after 10 ns when n < 10 else n;
  process
  begin
    s <= '1', '0' after 5 ns, '1' after 10 ns;
    t <= transport '0' after 1 ns;
    g <= null after 3 ns;
    v <= (others => '0') when en = '1' else d;
    sel <= d(1 downto 0) when en else "11";
    wait for 20 ns;
    if n > 5 then return_label : null; end if;
    wait;
  end process;
  process (all)
  begin
    case? sel is
      when "1-" => null;
      when others => null;
    end case?;
  end process;
end;
