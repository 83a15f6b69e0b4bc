-- Scalar tables and odd-but-common forms: arrays indexed by boolean,
-- std_logic and character, case statements complete without others over
-- subtypes, bit vectors and function results, null-width vectors from
-- package constants, 2008 conversions between arrays of closely related
-- elements (GHDL 2.0 keeps the older rule), expression actuals on in ports,
-- guarded selected waveforms with reject limits, and arrays of strings.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2sm_tables is
  port (clk : in std_logic; a, b : in std_logic_vector(3 downto 0); s : in std_logic;
        o : out std_logic; n : out integer; ch : out character; str : out string(1 to 4));
end entity;
architecture rtl of r2sm_tables is
  type bool_map is array (boolean) of std_logic;
  constant B2SL : bool_map := (false => '0', true => '1');
  type lut_t is array (std_logic) of std_logic;
  constant INV : lut_t := ('0' => '1', '1' => '0', 'L' => '1', 'H' => '0', others => 'X');
  type hexmap is array (character range '0' to 'F') of integer;
  type word_array is array (integer range <>) of std_logic_vector(15 downto 0);
  signal taps : word_array(-2 to 2);
  type sl_to_char_t is array (std_ulogic) of character;
  constant SL2C : sl_to_char_t := "UX01ZWLH-";
  function hex_char (v : std_logic_vector(3 downto 0)) return character is
    constant DIGITS : string(1 to 16) := "0123456789ABCDEF";
  begin
    return DIGITS(to_integer(unsigned(v)) + 1);
  end function;
begin
  process (clk)
    variable m : hexmap := (others => 0);
    variable t : string(1 to 4);
  begin
    if clk'event and clk = '1' and clk'last_value = '0' then
      o <= B2SL(a = b) xor INV(s);
      n <= boolean'pos(a > b) + std_logic'pos(s) + character'pos('A') + m('3') + taps'low;
      ch <= character'val(48 + to_integer(unsigned(a(2 downto 0))));
      for i in t'range loop
        t(i) := SL2C(a(i - 1));
      end loop;
      str <= hex_char(a) & "x" & t(1 to 2);
      for i in taps'range loop
        taps(i) <= std_logic_vector(to_signed(i, 16));
      end loop;
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2sm_case_cover is
  port (clk : in std_logic; sel : in natural range 0 to 3; bv : in bit_vector(1 downto 0);
        c : in character; o : out integer);
end entity;
architecture rtl of r2sm_case_cover is
  type state_t is (IDLE, RUN, STOP, ERR);
  subtype nib_t is integer range 0 to 15;
  subtype digit_t is character range '0' to '9';
  signal st : state_t range IDLE to STOP;
  function f (x : integer) return nib_t is begin return x mod 16; end function;
begin
  process (clk)
    variable idx : integer range 0 to 3;
    variable x : integer;
    variable d : digit_t;
  begin
    if rising_edge(clk) then
      case sel is
        when 0 | 1 => o <= 1;
        when 2 to 3 => o <= 2;
      end case;
      case bv is
        when "00" => o <= 0;
        when "01" => o <= 1;
        when "10" | "11" => o <= 2;
      end case;
      case st is
        when IDLE => st <= RUN;
        when RUN => st <= STOP;
        when STOP => st <= IDLE;
      end case;
      case f(x) is
        when 0 to 7 => o <= 3;
        when 8 to 15 => o <= 4;
      end case;
      case nib_t'(x mod 16) is
        when 0 to 14 => null;
        when 15 => null;
      end case;
      case idx is
        when 0 => idx := 1;
        when 1 to 2 => idx := idx + 1;
        when 3 => idx := 0;
      end case;
      case d is
        when '0' to '4' => null;
        when '5' to '9' => null;
      end case;
      case bv(0) is
        when '0' => null;
        when '1' => null;
      end case;
      case x > 3 is
        when true => null;
        when false => null;
      end case;
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r2sm_null_cfg is
  constant N : natural := 0;
  constant USER_W : natural := 0;
  type user_t is record data : std_logic_vector(USER_W - 1 downto 0); valid : std_logic; end record;
  constant USER_NONE : user_t := (data => (others => '0'), valid => '0');
end package;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r2sm_null_cfg.all;
entity r2sm_null_width is
  port (clk : in std_logic; d : in std_logic_vector(N - 1 downto 0); q : out std_logic_vector(N - 1 downto 0);
        u : in user_t; x : out unsigned(7 downto 0));
end entity;
architecture rtl of r2sm_null_width is
  signal v : std_logic_vector(N - 1 downto 0) := (others => '0');
  signal w : unsigned(N - 1 downto 0);
  signal z : std_logic_vector(-1 downto 0);
  type arr_t is array (0 to N - 1) of std_logic_vector(7 downto 0);
  signal arr : arr_t;
  constant EMPTY : string := "";
begin
  v <= d;
  q <= v;
  w <= to_unsigned(0, N);
  z <= "";
  g : for i in 0 to N - 1 generate
    arr(i) <= (others => d(i));
  end generate;
  process (clk)
  begin
    if rising_edge(clk) then
      x <= resize(w, 8) + resize(unsigned(u.data), 8);
      for i in 0 to N - 1 loop
        x(i) <= v(i);
      end loop;
      if N > 0 then
        x(0) <= d(0);
      end if;
      assert EMPTY'length = 0 and v'length = N;
      v <= (N - 1 downto 0 => '1');
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2sm_conversions is
  port (clk : in std_logic; o : out integer);
end entity;
architecture rtl of r2sm_conversions is
  type byte_int is range 0 to 255;
  type byte_arr is array (natural range <>) of byte_int;
  type fixed_arr is array (0 to 3) of integer;
  type other_arr is array (1 to 4) of integer;
  type enum_idx_arr is array (natural range 0 to 1) of std_logic_vector(3 downto 0);
  type enum_idx_arr2 is array (integer range <>) of std_ulogic_vector(3 downto 0);
  type u_arr is array (natural range <>) of unsigned(3 downto 0);
  type s_arr is array (natural range <>) of std_logic_vector(3 downto 0);
  type mat_a is array (natural range <>, natural range <>) of bit;
  type mat_b is array (integer range <>, integer range <>) of bit;
  type color is (red, green);
  type col_arr_a is array (color) of integer;
  type col_arr_b is array (color range <>) of integer;
  constant IV : integer_vector(0 to 3) := (1, 2, 3, 4);
  constant RV : real_vector(0 to 1) := (1.5, 2.5);
  signal ba : byte_arr(0 to 3);
  signal fa : fixed_arr;
  signal oa : other_arr;
  signal ua : u_arr(0 to 1);
  signal sa : s_arr(0 to 1);
  signal ea : enum_idx_arr;
  signal ma : mat_a(0 to 1, 0 to 1);
  signal ca : col_arr_a;
begin
  process (clk)
    variable b : byte_int;
    variable t : time;
    variable r : real;
  begin
    if rising_edge(clk) then
      ba <= byte_arr(IV);
      fa <= fixed_arr(ba);
      oa <= other_arr(fa);
      ea <= enum_idx_arr(enum_idx_arr2'(0 => x"1", 1 => x"2"));
      sa <= s_arr(ua);
      ua <= u_arr(sa);
      ma <= mat_a(mat_b'("01", "10"));
      ca <= col_arr_a(col_arr_b'(red => 1, green => 2));
      b := byte_int(r);
      r := real(b) + real(IV(0));
      o <= integer(r) + integer(b) + integer(t / 1 ns) + integer(RV(0));
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2sm_port_sub is
  port (d : in std_logic_vector(7 downto 0); e : in std_logic := '0'; n : in natural; u : in unsigned;
        b : in boolean; q : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of r2sm_port_sub is begin q <= d; end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2sm_port_actuals is
  port (clk : in std_logic; s : in std_logic_vector(3 downto 0); o : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of r2sm_port_actuals is
  function swap (v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop r(i) := v(i); end loop;
    return r;
  end function;
  signal cnt : unsigned(7 downto 0);
  signal t : std_logic_vector(7 downto 0);
begin
  u1 : entity work.r2sm_port_sub port map (d => "0000" & s, e => open, n => to_integer(cnt), u => cnt(3 downto 0) + 1,
                                    b => s = "0000", q => t);
  u2 : entity work.r2sm_port_sub port map (d => inertial swap(t), n => 3, u => "0101", b => true, q => o);
  u3 : entity work.r2sm_port_sub port map (d => (others => s(0)), e => s(1) and s(2), n => cnt'length,
                                    u => inertial unsigned(s), b => rising_edge(clk), q => open);
  u4 : entity work.r2sm_port_sub port map (x"AB", '1', 5, to_unsigned(5, 3), false, open);
  cnt <= cnt + 1 when rising_edge(clk);
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity r2sm_waveforms is
  port (clk, a, b, s : in std_logic; y, z : out std_logic);
end entity;
architecture rtl of r2sm_waveforms is
  signal w : std_logic bus;
  procedure pulse (signal t : out std_logic; constant width : in time) is
  begin
    t <= '1', '0' after width;
    wait for width;
  end procedure;
begin
  blk : block (clk = '1')
  begin
    with s select
      w <= guarded transport a after 1 ns when '0',
                             b after 2 ns when others;
    y <= guarded reject 1 ns inertial a after 3 ns when s = '1' else unaffected when b = '1' else '0' after 1 ns;
  end block;
  process
  begin
    pulse(z, 5 ns);
    wait until clk = '1';
  end process;
  postponed assert not (a = '1' and b = '1') report "both" severity warning;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity r2sm_strings is
  port (clk : in std_logic; idx : in natural range 0 to 2; o : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of r2sm_strings is
  type str_arr is array (natural range <>) of string;
  constant NAMES : str_arr := ("IDLE ", "RUN  ", "STOP ");
  type state_t is (IDLE, RUN, STOP);
  type name_table_t is array (state_t) of string(1 to 5);
  constant TABLE : name_table_t := (IDLE => "idle ", RUN => "run  ", STOP => "stop ");
  type slv_arr is array (natural range <>) of std_logic_vector;
  constant PATTERNS : slv_arr := (x"01", x"02", x"04");
  function width_of (a : slv_arr) return natural is begin return a'element'length; end function;
  signal st : state_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      o <= PATTERNS(idx);
      st <= state_t'value(NAMES(idx)(1 to 4)) when idx = 0 else state_t'val(idx);
      report NAMES(idx) & TABLE(st) & integer'image(NAMES'length * NAMES(0)'length + width_of(PATTERNS));
    end if;
  end process;
end architecture;
