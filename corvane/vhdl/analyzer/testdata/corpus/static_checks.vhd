-- Static values that lie within their subtypes: none of them may be reported.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package static_checks_pkg is
  subtype byte is integer range 0 to 255;
  subtype small is integer range -8 to 7;
  subtype down is integer range 7 downto 0;
  type level is (low, mid, high);
  subtype upper is level range mid to high;
  type word is array (0 to 7) of bit;
  type matrix is array (0 to 1, 0 to 2) of integer range 0 to 9;
  type text_rows is array (0 to 1) of string(1 to 3);
  type pair is record
    a : byte;
    b : small;
    c : upper;
  end record;
  type pairs is array (natural range <>) of pair;
  type distance is range 0 to 1000 units
    mm;
    cm = 10 mm;
  end units;
  subtype short_distance is distance range 0 mm to 50 cm;
  subtype unit_real is real range 0.0 to 1.0;

  constant b0 : byte := 255;
  constant b1 : byte := byte'high;
  constant s0 : small := -8;
  constant d0 : down := 7;
  constant u0 : upper := high;
  constant w0 : word := (others => '1');
  constant w1 : word := (0 => '1', 1 to 7 => '0');
  constant w2 : word := "01010101";
  constant m0 : matrix := ((0, 1, 2), (7, 8, 9));
  constant t0 : text_rows := ("abc", "def");
  constant p0 : pair := (a => 200, b => -3, c => mid);
  constant p1 : pair := (1, 2, others => high);
  constant ps : pairs := ((0, 0, mid), (255, 7, high));
  constant sd : short_distance := 40 cm;
  constant r0 : unit_real := 0.5;
  constant v0 : std_logic_vector(7 downto 0) := x"A5";
  constant v1 : unsigned(3 downto 0) := to_unsigned(15, 4);
  constant e0 : bit_vector(0 to -1) := "";
  constant n0 : natural := 2**30;
  constant i0 : integer := integer'low;
  constant c0 : character := character'val(255);
  constant f0 : boolean := boolean'rightof(false);

  subtype nibble_range is integer range 0 to 15;
  subtype nibble_low is nibble_range range 0 to 7;
  subtype null_constraint is nibble_range range 20 to 10;
  subtype sv8 is std_logic_vector(7 downto 0);
  subtype text8 is string(1 to 8);

  function clip (x : byte) return byte;
  procedure put (constant x : in small; variable y : out small);
  function "+" (l : pair; r : small) return pair;
end package;

package body static_checks_pkg is
  function clip (x : byte) return byte is
  begin
    return x;
  end function;

  procedure put (constant x : in small; variable y : out small) is
  begin
    y := x;
  end procedure;

  function "+" (l : pair; r : small) return pair is
  begin
    return (l.a, r, l.c);
  end function;

  constant k0 : byte := clip(255);
  constant k1 : pair := p0 + (-8);
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.static_checks_pkg.all;

entity static_checks is
  generic (width : positive := 4; top : integer := 300);
  port (
    clk : in std_logic;
    q : out std_logic_vector(width - 1 downto 0));
end entity;

architecture rtl of static_checks is
  signal count : byte := 0;
  signal state : level := low;
  signal reg : std_logic_vector(width - 1 downto 0) := (others => '0');
  signal tag : byte range 0 to 10 := 10;
  signal limit : integer range 0 to top := 0;
  signal sv : sv8;
  alias count_alias : byte is count;
  alias reg_alias : std_logic_vector(width - 1 downto 0) is reg;
  alias low_half : std_logic_vector(3 downto 0) is sv(3 downto 0);
  constant deep : integer := ((((((((((1))))))))));
begin
  q <= reg;
  sv <= x"0F";
  limit <= 300 when top >= 300 else 0;

  counting : process (clk)
    variable v : small := 0;
    variable w : word;
    variable a, b : bit;
    variable tmp : pair;
  begin
    if rising_edge(clk) then
      count <= 255;
      state <= high;
      tag <= 10;
      v := -8;
      put(7, v);
      put(x => -8, y => v);
      (a, b) := bit_vector'("10");
      (w(0), w(1)) := bit_vector'("11");
      (w(0 to 3), w(4 to 7)) := w;
      tmp := (a => 1, b => 2, c => high);
      if false then
        count <= 300;
        v := 2**31;
      end if;
      for i in 1 to 0 loop
        count <= 256;
      end loop;
      for i in 0 to 3 loop
        w(i) := '0';
      end loop;
    end if;
  end process;

  gen : if width > 100 generate
    constant wide : byte := 255;
  begin
  end generate;
end architecture;
