-- A display controller that takes integer ports is wired to a vector-based system: actuals are
-- converted in the port map (to_integer of an unsigned, a conversion function on an out port,
-- a type conversion on the formal side), some inputs are expressions, and unused outputs are open.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package conv_pkg is
  type digit_t is range 0 to 15;
  type segments_t is array (6 downto 0) of bit;
  function to_slv(s : segments_t) return std_logic_vector;
  function to_digit(v : std_logic_vector) return digit_t;
  function bcd_image(v : std_logic_vector) return string;
  function to_u4(n : natural) return unsigned;
  function to_s12(i : integer) return signed;
end package conv_pkg;

package body conv_pkg is
  function to_slv(s : segments_t) return std_logic_vector is
    variable r : std_logic_vector(6 downto 0);
  begin
    for i in s'range loop
      r(i) := '1' when s(i) = '1' else '0';
    end loop;
    return r;
  end function;

  function to_digit(v : std_logic_vector) return digit_t is
  begin
    return digit_t(to_integer(unsigned(v)));
  end function;

  function bcd_image(v : std_logic_vector) return string is
  begin
    return integer'image(to_integer(unsigned(v)));
  end function;

  function to_u4(n : natural) return unsigned is
  begin
    return to_unsigned(n, 4);
  end function;

  function to_s12(i : integer) return signed is
  begin
    return to_signed(i, 12);
  end function;
end package body conv_pkg;

library ieee;
use ieee.std_logic_1164.all;
use work.conv_pkg.all;

entity seg_decoder is
  generic (ACTIVE_LOW : boolean := false);
  port (
    digit : in digit_t;
    blank : in boolean;
    segments : out segments_t;
    is_hex : out boolean;
    code : out natural range 0 to 15
  );
end entity seg_decoder;

architecture rom of seg_decoder is
  type rom_t is array (digit_t) of segments_t;
  constant ROM : rom_t := (
    "0111111", "0000110", "1011011", "1001111", "1100110", "1101101", "1111101", "0000111",
    "1111111", "1101111", "1110111", "1111100", "0111001", "1011110", "1111001", "1110001");
begin
  process (digit, blank)
    variable s : segments_t;
  begin
    s := ROM(digit) when not blank else (others => '0');
    segments <= not s when ACTIVE_LOW else s;
    is_hex <= digit > 9;
    code <= natural(digit);
  end process;
end architecture rom;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity scaler is
  port (
    value : in integer range -1000 to 1000;
    half, double : out integer range -2000 to 2000;
    negative : out boolean
  );
end entity scaler;

architecture rtl of scaler is
begin
  half <= value / 2;
  double <= value * 2;
  negative <= value < 0;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conv_pkg.all;

entity tb is
end entity tb;

architecture bench of tb is
  signal count : unsigned(3 downto 0) := x"0";
  signal enable_display : std_logic := '1';
  signal seg_bus, seg_bus_n : std_logic_vector(6 downto 0);
  signal hex_flag : boolean;
  signal sample : signed(7 downto 0) := to_signed(-20, 8);
  signal half_v, double_v : signed(11 downto 0);
  signal raw : std_logic_vector(3 downto 0) := "0101";
  signal seg_raw : segments_t;
  signal code_bits : unsigned(3 downto 0);
begin
  -- conversions on both sides: actual converted in, formal converted out
  dec : entity work.seg_decoder
    port map (
      digit => digit_t(to_integer(count)),
      blank => enable_display = '0',
      to_slv(segments) => seg_bus,
      is_hex => hex_flag,
      code => open
    );

  dec_n : entity work.seg_decoder
    generic map (ACTIVE_LOW => true)
    port map (
      digit => to_digit(raw),
      blank => false,
      to_slv(segments) => seg_bus_n,
      is_hex => open,
      to_u4(code) => code_bits
    );

  -- the same decoder with an unconverted out port, and an input that is a constant expression
  dec_raw : entity work.seg_decoder
    port map (digit => 8, blank => false, segments => seg_raw, is_hex => open, code => open);

  sc : entity work.scaler
    port map (
      value => to_integer(sample) + 1,
      to_s12(half) => half_v,
      to_s12(double) => double_v,
      negative => open
    );

  process
  begin
    for i in 0 to 17 loop
      count <= to_unsigned(i mod 16, 4);
      raw <= std_logic_vector(to_unsigned((i * 7) mod 16, 4));
      enable_display <= '0' when i = 5 else '1';
      sample <= to_signed(-20 + 9 * i, 8);
      wait for 1 ns;
      if i mod 3 = 0 or i = 5 then
        report "count " & integer'image(to_integer(count)) & " segs " & to_string(seg_bus) & " hex "
          & boolean'image(hex_flag) & " | raw " & bcd_image(raw) & " segs_n " & to_string(seg_bus_n)
          & " code " & to_string(code_bits) & " | sample " & integer'image(to_integer(sample))
          & " half " & integer'image(to_integer(half_v)) & " double " & integer'image(to_integer(double_v));
      end if;
      assert seg_bus_n = not to_slv(segments_t(to_bitvector(not seg_bus_n)))
        report "inverted segments inconsistent" severity error;
    end loop;
    report "constant digit 8 shows " & to_string(seg_raw);
    wait;
  end process;
end architecture bench;
