-- Aggregates as written in RTL: array elements in positional and named aggregates,
-- subtype and range choices, static choices from package constants, aggregate targets.
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity ag1 is port (a, b : in std_logic_vector(3 downto 0); y : out std_logic_vector(7 downto 0); n : out integer); end;
architecture x of ag1 is
  subtype idx_t is natural range 0 to 3;
  type arr_t is array (idx_t) of std_logic;
  type rec_t is record v : std_logic_vector(7 downto 0); k : integer; f : arr_t; end record;
  type mat_t is array (0 to 1, 0 to 2) of integer;
  function sum (v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end;
  function zeros (n : natural) return std_logic_vector is
  begin
    return (n - 1 downto 0 => '0');
  end;
  signal r : rec_t := (v => (others => '0'), k => 0, f => (others => '1'));
  signal arr : arr_t := (idx_t => '0');
  signal arr2 : arr_t := (idx_t range 1 to 2 => '1', others => '0');
  constant M : mat_t := (others => (others => 7));
  signal pair : std_logic_vector(7 downto 0);
begin
  pair <= (a, b);
  y <= (a(3 downto 2), b, "00") when a(0) = '1' else zeros(8);
  n <= sum((1, 2, 3)) + sum((0 => 5)) + sum((1 to 3 => 2)) + M(1, 2);
  process (all)
    variable v : std_logic_vector(7 downto 0);
    variable rr : rec_t;
  begin
    v := (7 downto 4 => a, 3 downto 0 => b);
    rr := (v => v, k => 1, f => ('1', '0', '1', '0'));
    rr := (v, 2, (0 => '1', 1 to 3 => '0'));
    r <= rr;
    arr <= (0 | 2 => '1', others => '0');
    (arr(0), arr(1)) <= std_logic_vector'("01");
  end process;
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
package ag2_pkg is
  constant IDX_A : natural := 2;
  constant IDX_B : natural := IDX_A + 3;
  subtype field_t is natural range 8 to 11;
  type color_t is (R, G, B);
  constant W : natural := 16;
  constant NAMES : string := "abc";
end;
library ieee; use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.ag2_pkg.all;
entity ag2 is port (y : out std_logic_vector(15 downto 0); z : out integer_vector(0 to 2)); end;
architecture x of ag2 is
  type per_color_t is array (color_t) of natural;
  constant LOCAL : natural := 14;
  alias ALIAS_B is IDX_B;
  signal pc : per_color_t := (R => 1, color_t'succ(R) => 2, others => 3);
begin
  y <= (IDX_A => '1', IDX_B => '1', field_t => '1', field_t'high + 1 => '0', LOCAL => '1', W - 1 => '1', others => '0');
  z <= (color_t'pos(G) => 5, NAMES'length - 1 => 6, 0 => ALIAS_B);
  process (all)
    variable v : std_logic_vector(15 downto 0);
  begin
    v := (ALIAS_B => '1', 0 => '1', others => '0');
    case v(3 downto 0) is
      when "0000" | "1111" => null;
      when others => null;
    end case;
    case pc(R) is
      when IDX_A | IDX_B => null;
      when field_t'low to field_t'high => null;
      when LOCAL => null;
      when others => null;
    end case;
  end process;
end;
