-- Utility package: overloaded functions, default parameters, aliases, attributes and
-- constants computed by functions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package util_pkg is
  function clog2 (n : positive) return natural;
  function max (a, b : integer) return integer;
  function max (a, b : unsigned) return unsigned;
  function max (v : integer_vector) return integer;
  function bit_reverse (v : std_logic_vector) return std_logic_vector;
  function ones_count (v : std_logic_vector) return natural;
  function to_slv (n : natural; width : positive := 8) return std_logic_vector;
  function to_slv (b : boolean) return std_logic_vector;
  function hex_char (v : std_logic_vector(3 downto 0)) return character;
  function sel (cond : boolean; a, b : integer) return integer;
  function sel (cond : boolean; a, b : std_logic_vector) return std_logic_vector;
  procedure incr (variable n : inout natural; step : in natural := 1);
  procedure split (
    constant word : in  std_logic_vector(15 downto 0);
    signal   hi   : out std_logic_vector(7 downto 0);
    signal   lo   : out std_logic_vector(7 downto 0));

  constant TABLE_SIZE : positive := 12;
  constant ADDR_BITS  : natural  := clog2(TABLE_SIZE);
  type lut_t is array (0 to TABLE_SIZE - 1) of natural;
  function make_squares return lut_t;
  constant SQUARES : lut_t;
end package util_pkg;

package body util_pkg is
  function clog2 (n : positive) return natural is
    variable r : natural := 0;
    variable p : positive := 1;
  begin
    while p < n loop
      p := p * 2;
      r := r + 1;
    end loop;
    return r;
  end function clog2;

  function max (a, b : integer) return integer is
  begin
    if a > b then return a; else return b; end if;
  end function;

  function max (a, b : unsigned) return unsigned is
  begin
    if a > b then
      return a;
    end if;
    return b;
  end function;

  function max (v : integer_vector) return integer is
    variable m : integer := integer'low;
  begin
    for i in v'range loop
      m := max(m, v(i));
    end loop;
    return m;
  end function;

  function bit_reverse (v : std_logic_vector) return std_logic_vector is
    alias av : std_logic_vector(v'length - 1 downto 0) is v;
    variable r : std_logic_vector(0 to v'length - 1);
  begin
    for i in av'range loop
      r(i) := av(i);
    end loop;
    return r;
  end function;

  function ones_count (v : std_logic_vector) return natural is
    variable c : natural := 0;
  begin
    for i in v'low to v'high loop
      if v(i) = '1' then
        c := c + 1;
      end if;
    end loop;
    return c;
  end function;

  function to_slv (n : natural; width : positive := 8) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, width));
  end function;

  function to_slv (b : boolean) return std_logic_vector is
  begin
    if b then return "1"; else return "0"; end if;
  end function;

  function hex_char (v : std_logic_vector(3 downto 0)) return character is
    constant DIGITS : string(1 to 16) := "0123456789ABCDEF";
  begin
    if is_x(v) then
      return 'X';
    end if;
    return DIGITS(to_integer(unsigned(v)) + 1);
  end function;

  function sel (cond : boolean; a, b : integer) return integer is
  begin
    if cond then return a; end if;
    return b;
  end function;

  function sel (cond : boolean; a, b : std_logic_vector) return std_logic_vector is
  begin
    if cond then return a; end if;
    return b;
  end function;

  procedure incr (variable n : inout natural; step : in natural := 1) is
  begin
    n := n + step;
  end procedure;

  procedure split (
    constant word : in  std_logic_vector(15 downto 0);
    signal   hi   : out std_logic_vector(7 downto 0);
    signal   lo   : out std_logic_vector(7 downto 0)) is
  begin
    hi <= word(15 downto 8);
    lo <= word(7 downto 0);
  end procedure;

  function make_squares return lut_t is
    variable t : lut_t;
  begin
    for i in t'range loop
      t(i) := i * i;
    end loop;
    return t;
  end function;

  constant SQUARES : lut_t := make_squares;
end package body util_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;

entity util_user is
  generic (DEPTH : positive := 100);
  port (
    clk   : in  std_logic;
    word  : in  std_logic_vector(15 downto 0);
    hi    : out std_logic_vector(7 downto 0);
    lo    : out std_logic_vector(7 downto 0);
    rev   : out std_logic_vector(15 downto 0);
    pop   : out natural;
    big   : out unsigned(7 downto 0);
    ptr   : out unsigned(clog2(DEPTH) - 1 downto 0);
    ch    : out character
  );
end entity;

architecture rtl of util_user is
  constant PTR_W : natural := clog2(DEPTH);
  constant LIMITS : integer_vector := (3, 17, -4, 9);
  constant BIGGEST : integer := max(LIMITS);
  alias word_hi : std_logic_vector(7 downto 0) is word(15 downto 8);
  alias nibble : std_logic_vector(3 downto 0) is word(3 downto 0);
  signal count : natural := 0;
  signal p : unsigned(PTR_W - 1 downto 0) := (others => '0');
begin
  split(word, hi, lo);
  rev <= bit_reverse(word);
  pop <= ones_count(word) + BIGGEST + SQUARES(3);
  big <= max(unsigned(word_hi), unsigned(word(7 downto 0)));
  ch  <= hex_char(nibble);
  ptr <= p;

  process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      incr(n);
      incr(n, step => 2);
      incr(step => 3, n => n);
      count <= sel(n > 1000, 0, n);
      p <= p + 1;
      assert to_slv(true) = "1";
      assert to_slv(5) = x"05";
      assert to_slv(5, width => 4) = "0101";
    end if;
  end process;
end architecture;
