-- std_logic_1164 text forms and the VHDL-2008 line procedures on std_logic types: to_string, to_hstring
-- and to_ostring of odd widths and metavalues, write/hwrite/owrite with justification, and
-- read/hread/oread/bread of good and bad text with the good flag.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
entity tb is
end entity;
architecture a of tb is
begin
  process
    variable l : line;
    variable v8 : std_logic_vector(7 downto 0);
    variable v6 : std_ulogic_vector(5 downto 0);
    variable v5 : std_logic_vector(4 downto 0);
    variable bit_value : std_ulogic;
    variable good : boolean;
  begin
    v8 := "1010X1Z0";
    report "str " & to_string(v8) & " " & to_hstring(v8) & " " & to_ostring(v8) & " "
      & to_hstring(std_logic_vector'("10110")) & " " & to_ostring(std_logic_vector'("11111"))
      & " " & to_hstring(std_logic_vector'("ZZZZ1")) & " " & to_hstring(std_logic_vector'("LH-"))
      & " " & to_string(std_ulogic'('W'));
    report "alias " & to_bstring(v8(3 downto 0)) & " " & to_hex_string(std_logic_vector'(x"BEEF"))
      & " " & to_octal_string(std_logic_vector'(o"777"));
    -- writes with field widths and justification
    write(l, v8(7 downto 4), right, 6);
    write(l, string'("|"));
    hwrite(l, std_logic_vector'(x"3C"), left, 4);
    write(l, string'("|"));
    owrite(l, std_logic_vector'("101110"));
    write(l, string'("|"));
    write(l, std_ulogic'('H'));
    bwrite(l, std_logic_vector'("01"));
    report "w " & l.all;
    deallocate(l);
    -- reads: separators and underscores are accepted in the hex and octal forms
    l := new string'("  1100_0011 F_a 75 10x1 ZZ 1");
    read(l, v8, good);
    report "r1 " & boolean'image(good) & " " & to_string(v8);
    hread(l, v8, good);
    report "r2 " & boolean'image(good) & " " & to_hstring(v8);
    oread(l, v6, good);
    report "r3 " & boolean'image(good) & " " & to_ostring(v6);
    read(l, v5(3 downto 0), good);
    report "r4 " & boolean'image(good) & " " & to_string(v5(3 downto 0));
    hread(l, v8, good);
    report "r5 " & boolean'image(good) & " [" & l.all & "]";
    deallocate(l);
    l := new string'("1 0 U- 2");
    read(l, bit_value, good);
    report "r6 " & boolean'image(good) & " " & std_ulogic'image(bit_value);
    read(l, bit_value);
    report "r7 " & std_ulogic'image(bit_value);
    bread(l, v5(1 downto 0), good);
    report "r8 " & boolean'image(good) & " " & to_string(v5(1 downto 0));
    read(l, bit_value, good);
    report "r9 " & boolean'image(good) & " [" & l.all & "]";
    deallocate(l);
    -- hex digits beyond a target that is not a multiple of four bits must be zero
    l := new string'("FF");
    hread(l, v6, good);
    report "r10 " & boolean'image(good);
    deallocate(l);
    l := new string'("3F");
    hread(l, v6, good);
    report "r11 " & boolean'image(good) & " " & to_hstring(v6);
    deallocate(l);
    wait;
  end process;
end architecture;
