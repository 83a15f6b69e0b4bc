-- Overload resolution as RTL code exercises it: numeric_std operators with mixed
-- operands, implicit condition operator, operator calls by name, results of calls
-- selected, indexed and sliced, nested and recursive subprograms.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ops_pkg is
  type point_t is record
    x, y : signed(15 downto 0);
  end record;
  type segment_t is record
    a, b  : point_t;
    color : std_logic_vector(23 downto 0);
  end record;
  function "+" (l, r : point_t) return point_t;
  function "-" (p : point_t) return point_t;
  function "=" (l, r : point_t) return boolean;
  function origin return point_t;
  function point (x, y : integer) return point_t;
  function factorial (n : natural) return natural;
  function word (n : natural) return std_logic_vector;
  function word (n : natural) return unsigned;
end package;

package body ops_pkg is
  function "+" (l, r : point_t) return point_t is
  begin
    return (x => l.x + r.x, y => l.y + r.y);
  end function;

  function "-" (p : point_t) return point_t is
  begin
    return (-p.x, -p.y);
  end function;

  function "=" (l, r : point_t) return boolean is
  begin
    return l.x = r.x and l.y = r.y;
  end function;

  function origin return point_t is
  begin
    return (others => (others => '0'));
  end function;

  function point (x, y : integer) return point_t is
  begin
    return (to_signed(x, 16), to_signed(y, 16));
  end function;

  function factorial (n : natural) return natural is
  begin
    if n <= 1 then
      return 1;
    end if;
    return n * factorial(n - 1);
  end function;

  function word (n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, 16));
  end function;

  function word (n : natural) return unsigned is
  begin
    return to_unsigned(n, 16);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.ops_pkg.all;

entity ops_user is
  port (
    clk   : in  std_logic;
    en    : in  std_logic;
    a, b  : in  unsigned(7 downto 0);
    s     : in  signed(7 downto 0);
    v     : in  std_logic_vector(7 downto 0);
    y1    : out unsigned(8 downto 0);
    y2    : out signed(15 downto 0);
    y3    : out std_logic_vector(7 downto 0);
    y4    : out std_logic;
    pos   : out point_t;
    seg   : out segment_t
  );
end entity;

architecture rtl of ops_user is
  signal p : point_t := origin;
  signal segs : std_logic_vector(3 downto 0);
  signal acc : unsigned(7 downto 0) := (others => '0');
begin
  y1 <= ('0' & a) + b;
  y2 <= s * to_signed(3, 8) + resize(s, 16) - 1;
  y3 <= std_logic_vector(unsigned(v) + 1) when en else v xor x"5A";
  y4 <= '1' when std_match(v, "1-0-----") else v(0) ?= '1';
  seg.a <= p;
  seg.b <= -p + point(1, 2);
  seg.color <= x"FF" & std_logic_vector(a) & v;

  process (clk)
    variable q : point_t;
    variable w : unsigned(15 downto 0);
    variable bits : std_logic_vector(15 downto 0);
    variable cnt : natural := 0;

    procedure bump (variable n : inout natural) is
    begin
      n := n + 1;
      cnt := cnt + 0;
    end procedure;

    function twice (x : unsigned) return unsigned is
    begin
      return shift_left(x, 1);
    end function;
  begin
    if rising_edge(clk) then
      q := p + point(to_integer(a), to_integer(s));
      if q = origin then
        q := point(1, 1);
      end if;
      p <= q;
      pos <= q;
      bump(cnt);
      w := word(cnt);
      bits := word(factorial(5));
      bits := word(7);
      segs <= bits(3 downto 0);
      acc <= twice(acc) + a when en = '1' else acc;
      if p.x'length = 16 and origin.x = 0 and point(2, 3).y(0) = '1' then
        acc <= ieee.numeric_std."+"(acc, b);
      end if;
      if "and"(en, v(0)) = '1' then
        acc <= rotate_left(acc, 2) sll 1;
      end if;
      if en and v(7) then
        acc <= to_01(acc) srl 1;
      end if;
      assert w(15 downto 8) = 0 and bits /= x"0000";
    end if;
  end process;

  process
  begin
    wait until clk;
    wait until en and not clk'last_value;
    wait on clk, en until a > b for 100 ns;
  end process;
end architecture;
