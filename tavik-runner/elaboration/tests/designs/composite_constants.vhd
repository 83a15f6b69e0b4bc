-- Composite constants whose values function 0 computes at elaboration: of a package (a deferred one
-- completed in the body), of an architecture from generics and functions, of a block and of a generate.
package rom_pkg is
  type rom_t is array (0 to 7) of bit_vector(7 downto 0);
  constant ROM : rom_t := (x"01", x"02", x"04", x"08", x"10", x"20", x"40", x"80");
  constant NAME : string := "rom";
  function to_bits(value, width : natural) return bit_vector;
  function to_number(bits : bit_vector) return natural;
  function checksum(r : rom_t) return natural;
  function init_rom(seed : natural) return rom_t;
  constant SEEDED : rom_t;
end package rom_pkg;

package body rom_pkg is
  function to_bits(value, width : natural) return bit_vector is
    variable bits : bit_vector(width - 1 downto 0);
    variable rest : natural := value;
  begin
    for i in bits'reverse_range loop
      bits(i) := bit'val(rest mod 2);
      rest := rest / 2;
    end loop;
    return bits;
  end function to_bits;

  function to_number(bits : bit_vector) return natural is
    variable n : natural := 0;
  begin
    for i in bits'range loop
      n := 2 * n + bit'pos(bits(i));
    end loop;
    return n;
  end function to_number;

  function checksum(r : rom_t) return natural is
    variable s : natural := 0;
  begin
    for i in r'range loop
      s := s + to_number(r(i));
    end loop;
    return s;
  end function checksum;

  function init_rom(seed : natural) return rom_t is
    variable r : rom_t;
  begin
    for i in r'range loop
      r(i) := to_bits((seed + i) mod 256, 8);
    end loop;
    return r;
  end function init_rom;

  constant SEEDED : rom_t := init_rom(checksum(ROM) mod 7);
end package body rom_pkg;

use work.rom_pkg.all;

entity tb is
  generic (INIT : bit_vector(3 downto 0) := "1010"; LABEL_TEXT : string := "tb"; N : natural := 5);
end entity tb;

architecture sim of tb is
  type pair_t is record
    low, high : natural;
    tag : string(1 to 3);
  end record pair_t;
  function make_pair(k : natural) return pair_t is
  begin
    return (k, 2 * k, "p" & integer'image(k mod 10) & "q");
  end function make_pair;
  function letter(k : natural) return character is
  begin
    return character'val(character'pos('a') + k);
  end function letter;
  constant TABLE : rom_t := ROM;
  constant C : bit_vector(7 downto 0) := to_bits(N, 8);
  constant T2 : rom_t := init_rom(N);
  constant P : pair_t := make_pair(N + 2);
  constant WIDE : bit_vector := C & INIT;
  constant TITLE : string := LABEL_TEXT & "/" & NAME;
begin
  process
  begin
    report NAME & " " & LABEL_TEXT & " init " & to_string(INIT);
    report "checksum " & integer'image(checksum(TABLE)) & " " & integer'image(checksum(T2));
    report "c " & to_hstring(C) & " t2(7) " & to_hstring(T2(7)) & " seeded(0) " & to_hstring(SEEDED(0));
    report "p " & integer'image(P.low) & " " & integer'image(P.high) & " " & P.tag;
    report "wide " & to_string(WIDE) & " " & integer'image(WIDE'left) & " to " & integer'image(WIDE'right);
    report TITLE & " " & integer'image(TITLE'length);
    wait;
  end process;

  blk : block
    constant B : bit_vector(1 to N) := (others => '1');
  begin
    assert false report "block " & to_string(B) severity note;
  end block blk;

  gen : for i in 1 to 2 generate
    constant G : string(1 to i + 1) := (others => letter(i));
  begin
    assert false report "gen " & G severity note;
  end generate gen;
end architecture sim;
