-- MD5: the 64-entry sine table as a constant, the four round functions on unsigned words with
-- rotate_left, little-endian message words, and a bench hashing RFC 1321 test strings through an
-- iterative core that runs four rounds per cycle. The bench also rebuilds the table from
-- math_real.sin and reports how far the package's sine is from the table.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package md5_pkg is
  subtype word is unsigned(31 downto 0);
  type word_array is array (natural range <>) of word;
  type shift_array is array (natural range <>) of natural range 0 to 31;
  subtype block_t is word_array(0 to 15);
  type block_list is array (natural range <>) of block_t;

  -- floor(abs(sin(i + 1)) * 2**32)
  constant T : word_array(0 to 63) := (
    x"d76aa478", x"e8c7b756", x"242070db", x"c1bdceee", x"f57c0faf", x"4787c62a", x"a8304613", x"fd469501",
    x"698098d8", x"8b44f7af", x"ffff5bb1", x"895cd7be", x"6b901122", x"fd987193", x"a679438e", x"49b40821",
    x"f61e2562", x"c040b340", x"265e5a51", x"e9b6c7aa", x"d62f105d", x"02441453", x"d8a1e681", x"e7d3fbc8",
    x"21e1cde6", x"c33707d6", x"f4d50d87", x"455a14ed", x"a9e3e905", x"fcefa3f8", x"676f02d9", x"8d2a4c8a",
    x"fffa3942", x"8771f681", x"6d9d6122", x"fde5380c", x"a4beea44", x"4bdecfa9", x"f6bb4b60", x"bebfbc70",
    x"289b7ec6", x"eaa127fa", x"d4ef3085", x"04881d05", x"d9d4d039", x"e6db99e5", x"1fa27cf8", x"c4ac5665",
    x"f4292244", x"432aff97", x"ab9423a7", x"fc93a039", x"655b59c3", x"8f0ccc92", x"ffeff47d", x"85845dd1",
    x"6fa87e4f", x"fe2ce6e0", x"a3014314", x"4e0811a1", x"f7537e82", x"bd3af235", x"2ad7d2bb", x"eb86d391");
  constant S : shift_array(0 to 63) := (
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20, 5, 9, 14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21);
  constant INIT : word_array(0 to 3) := (x"67452301", x"efcdab89", x"98badcfe", x"10325476");

  function step(i : natural; a, b, c, d, m : word) return word;
  function message_index(i : natural) return natural;
  function pad(msg : string) return block_list;
  function digest_hex(h : word_array(0 to 3)) return string;
end package;

package body md5_pkg is
  function step(i : natural; a, b, c, d, m : word) return word is
    variable f : word;
  begin
    case i / 16 is
      when 0 => f := (b and c) or ((not b) and d);
      when 1 => f := (b and d) or (c and (not d));
      when 2 => f := b xor c xor d;
      when others => f := c xor (b or (not d));
    end case;
    return b + rotate_left(a + f + m + T(i), S(i));
  end function;

  function message_index(i : natural) return natural is
  begin
    case i / 16 is
      when 0 => return i;
      when 1 => return (5 * i + 1) mod 16;
      when 2 => return (3 * i + 5) mod 16;
      when others => return (7 * i) mod 16;
    end case;
  end function;

  -- little-endian bytes in each word, bit length in words 14 and 15
  function pad(msg : string) return block_list is
    constant nblocks : positive := (msg'length + 8) / 64 + 1;
    variable w : word_array(0 to nblocks * 16 - 1) := (others => (others => '0'));
    variable r : block_list(0 to nblocks - 1);
    variable byte_at : natural;
  begin
    for i in 0 to msg'length loop
      if i = msg'length then byte_at := 16#80#; else byte_at := character'pos(msg(msg'low + i)); end if;
      w(i / 4) := w(i / 4) or shift_left(to_unsigned(byte_at, 32), 8 * (i mod 4));
    end loop;
    w(w'high - 1) := to_unsigned(msg'length * 8, 32);
    for b in r'range loop
      r(b) := w(16 * b to 16 * b + 15);
    end loop;
    return r;
  end function;

  function digest_hex(h : word_array(0 to 3)) return string is
    variable r : string(1 to 32);
    variable pos : positive := 1;
    variable byte : unsigned(7 downto 0);
  begin
    for i in h'range loop
      for k in 0 to 3 loop
        byte := h(i)(8 * k + 7 downto 8 * k);
        r(pos to pos + 1) := to_hstring(byte);
        pos := pos + 2;
      end loop;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.md5_pkg.all;

entity md5_core is
  port (clk, start, first : in std_logic; blk : in block_t; busy : out std_logic; h : out word_array(0 to 3));
end entity;

architecture rtl of md5_core is
  signal acc : word_array(0 to 3) := INIT;
  signal v : word_array(0 to 3);
  signal m : block_t;
  signal i : natural range 0 to 64 := 64;
begin
  busy <= '1' when i < 64 else '0';
  h <= acc;

  process (clk)
    variable a, b, c, d, nb : word;
  begin
    if rising_edge(clk) then
      if start = '1' then
        if first = '1' then
          acc <= INIT;
          v <= INIT;
        else
          v <= acc;
        end if;
        m <= blk;
        i <= 0;
      elsif i < 64 then
        (a, b, c, d) := v;
        for k in 0 to 3 loop
          nb := step(i + k, a, b, c, d, m(message_index(i + k)));
          (a, b, c, d) := word_array'(d, nb, b, c);
        end loop;
        v <= (a, b, c, d);
        if i = 60 then
          acc <= (acc(0) + a, acc(1) + b, acc(2) + c, acc(3) + d);
        end if;
        i <= i + 4;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.md5_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk, start, first, busy : std_logic := '0';
  signal blk : block_t := (others => (others => '0'));
  signal h : word_array(0 to 3);
  signal stop : boolean := false;

  -- the table from the sine in math_real, split in 16-bit halves as 2**32 is beyond integer
  function sine_entry(i : natural) return word is
    variable v, hi, lo : real;
  begin
    v := abs (sin(real(i + 1))) * 4294967296.0;
    hi := floor(v / 65536.0);
    lo := floor(v - hi * 65536.0);
    return to_unsigned(integer(hi), 16) & to_unsigned(integer(lo), 16);
  end function;
begin
  clk <= not clk after 5 ns when not stop else '0';
  dut : entity work.md5_core port map (clk, start, first, blk, busy, h);

  process
    variable errors, worst : natural := 0;

    procedure hash(msg, expected : string) is
      constant blocks : block_list := pad(msg);
    begin
      for b in blocks'range loop
        blk <= blocks(b);
        first <= '1' when b = 0 else '0';
        start <= '1';
        wait until rising_edge(clk);
        start <= '0';
        wait until rising_edge(clk) and busy = '0';
      end loop;
      wait until falling_edge(clk);
      if digest_hex(h) /= expected then
        errors := errors + 1;
        report "md5(""" & msg & """) = " & digest_hex(h) & ", expected " & expected severity error;
      else
        report "md5 of " & integer'image(msg'length) & " chars ok: " & digest_hex(h);
      end if;
    end procedure;
  begin
    for i in T'range loop
      worst := maximum(worst, abs (to_integer(signed(sine_entry(i) - T(i)))));
    end loop;
    report "math_real sine against the table: worst difference " & integer'image(worst) & " units";
    wait until rising_edge(clk);
    hash("", "D41D8CD98F00B204E9800998ECF8427E");
    hash("a", "0CC175B9C0F1B6A831C399E269772661");
    hash("abc", "900150983CD24FB0D6963F7D28E17F72");
    hash("message digest", "F96B697D7CB7938D525A2F31AAF161D0");
    hash("12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A");
    report "md5: " & integer'image(errors) & " errors";
    stop <= true;
    wait;
  end process;
end architecture;
