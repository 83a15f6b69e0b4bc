-- Text forms of vectors as checkers print them: to_string, to_hstring
-- and to_ostring of std_logic, unsigned, signed and bit vectors with
-- metavalues, odd widths, null ranges and slices, and the
-- same values read back with hread, oread and read.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  type case_t is record
    v : std_logic_vector(11 downto 0);
    hex, oct : string(1 to 4);
  end record;
  type cases_t is array (natural range <>) of case_t;
  constant cases : cases_t := (
    (x"A5F", " A5F", "5137"),
    ("0000ZZZZ1111", " 0ZF", "0XX7"),
    ("0101X1010101", " 5X5", "2X25"),
    ("UUUUUUUUUUUU", " XXX", "XXXX"),
    ("LLLLHHHH----", " 0FX", "03XX"));
begin
  process
    variable bad : natural := 0;
    variable l : line;
    variable u : unsigned(6 downto 0) := "1011001";
    variable s : signed(6 downto 0) := "1011001";
    variable sv : std_logic_vector(0 to 5) := "01HLWZ";
    variable empty : std_logic_vector(3 downto 4);
    variable rd12 : std_logic_vector(11 downto 0);
    variable rd6 : std_logic_vector(5 downto 0);
    variable good : boolean;

    procedure check(got, want, what : string) is
    begin
      if got /= want then
        bad := bad + 1;
        report what & ": got """ & got & """ want """ & want & """" severity error;
      end if;
    end procedure;
  begin
    for i in cases'range loop
      report to_string(cases(i).v) & " hex " & to_hstring(cases(i).v) & " oct " & to_ostring(cases(i).v);
      check(" " & to_hstring(cases(i).v), cases(i).hex, "hex of case " & integer'image(i));
      check(to_ostring(cases(i).v), cases(i).oct, "oct of case " & integer'image(i));
    end loop;
    check(to_hstring(u), "59", "unsigned 7 bits");
    check(to_hstring(s), "D9", "signed 7 bits sign extends");
    check(to_ostring(s), "731", "signed octal");
    check(to_hstring(s(3 downto 0)), "9", "slice");
    check(to_string(sv), "01HLWZ", "ascending vector");
    check(to_string(sv(2 to 4)), "HLW", "ascending slice");
    check(to_string(empty) & "|", "|", "null vector");
    check(to_string(to_01(unsigned'("1H0L"))), "1100", "to_01 of weak values");
    check(to_string(bit_vector'("1001") sll 1), "0010", "bit_vector shift");
    check(to_hstring(bit_vector'(x"7") & bit_vector'("1")), "0F", "concatenated bits");
    check(to_string(std_logic_vector(to_signed(-3, 5))), "11101", "to_signed");
    check(to_string(resize(s, 9)), "111011001", "resize signed");
    check(to_string(unsigned'("1011") + "1"), "1100", "unsigned add");
    check(to_string(to_stdlogicvector(bit_vector'("10")) & to_x01(std_logic_vector'("HZ"))), "101X", "conversions");

    l := new string'("a5F 1_7z");
    hread(l, rd12, good);
    check(boolean'image(good) & " " & to_hstring(rd12), "true A5F", "hread");
    oread(l, rd6, good);
    check(boolean'image(good) & " " & to_string(rd6), "true 001111", "oread with underscore");
    deallocate(l);
    l := new string'("X_Z 01-U");
    hread(l, rd12(7 downto 0), good);
    check(boolean'image(good) & " " & to_string(rd12(7 downto 0)), "true XXXXZZZZ", "hread metavalues");
    read(l, rd6(3 downto 0), good);
    check(boolean'image(good) & " " & to_string(rd6(3 downto 0)), "true 01-U", "read metavalues");
    report "vector text checks failed: " & integer'image(bad);
    wait;
  end process;
end architecture;
