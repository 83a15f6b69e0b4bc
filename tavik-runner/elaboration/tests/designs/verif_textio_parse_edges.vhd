library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
  procedure try_int(s : string) is
    variable l : line := new string'(s);
    variable v : integer := -999;
    variable ok : boolean;
  begin
    read(l, v, ok);
    report "int [" & s & "] ok=" & boolean'image(ok) & " v=" & integer'image(v) & " rest=[" & l.all & "]";
    deallocate(l);
  end procedure;
  procedure try_real(s : string) is
    variable l : line := new string'(s);
    variable v : real := -999.0;
    variable ok : boolean;
  begin
    read(l, v, ok);
    report "real [" & s & "] ok=" & boolean'image(ok) & " v=" & real'image(v) & " rest=[" & l.all & "]";
    deallocate(l);
  end procedure;
  procedure try_time(s : string) is
    variable l : line := new string'(s);
    variable v : time := -1 fs;
    variable ok : boolean;
  begin
    read(l, v, ok);
    report "time [" & s & "] ok=" & boolean'image(ok) & " v=" & time'image(v) & " rest=[" & l.all & "]";
    deallocate(l);
  end procedure;
  procedure try_slv(s : string) is
    variable l : line := new string'(s);
    variable v : std_logic_vector(5 downto 0) := (others => 'U');
    variable ok : boolean;
  begin
    read(l, v, ok);
    report "slv [" & s & "] ok=" & boolean'image(ok) & " v=" & to_string(v) & " rest=[" & l.all & "]";
    deallocate(l);
  end procedure;
  procedure try_hex(s : string) is
    variable l : line := new string'(s);
    variable v : std_logic_vector(7 downto 0) := (others => 'U');
    variable ok : boolean;
  begin
    hread(l, v, ok);
    report "hex [" & s & "] ok=" & boolean'image(ok) & " v=" & to_string(v) & " rest=[" & l.all & "]";
    deallocate(l);
  end procedure;
  procedure try_bool(s : string) is
    variable l : line := new string'(s);
    variable v : boolean := false;
    variable ok : boolean;
  begin
    read(l, v, ok);
    report "bool [" & s & "] ok=" & boolean'image(ok) & " v=" & boolean'image(v) & " rest=[" & l.all & "]";
    deallocate(l);
  end procedure;
begin
  process
    variable l : line;
  begin
    try_int("  +12 x"); try_int("-0"); try_int("12abc"); try_int(""); try_int("   "); try_int("1_000_000 "); try_int("abc"); try_int("2147483647");
    try_real("1.5E+2"); try_real("-0.25e-1z"); try_real("3"); try_real("  7.0"); try_real(".5"); try_real("1_0.0_1");
    try_time("1.5 ns"); try_time("10 us x"); try_time("3ns"); try_time("7 xs"); try_time("  2 ps"); try_time("1 min");
    try_slv("01XZ-W"); try_slv("0101"); try_slv("  HLHL01 "); try_slv("01_10_11"); try_slv("01a011");
    try_hex("A5"); try_hex("a_5"); try_hex("F"); try_hex("XZ"); try_hex("1G");
    try_bool("true"); try_bool("FALSE "); try_bool("tru"); try_bool("  false,");
    hwrite(l, std_logic_vector'("110")); write(l, ' ');
    hwrite(l, std_logic_vector'("1W0101")); write(l, ' ');
    owrite(l, std_logic_vector'("1111111")); write(l, ' ');
    write(l, to_hstring(signed'("10110"))); write(l, ' ');
    write(l, to_ostring(signed'("1011"))); write(l, ' ');
    write(l, to_hstring(unsigned'("10110"))); write(l, ' ');
    write(l, to_hstring(std_logic_vector'("1X0"))); write(l, ' ');
    write(l, to_hstring(bit_vector'("11111"))); write(l, ' ');
    write(l, to_ostring(bit_vector'("1010101"))); write(l, ' ');
    write(l, to_string(bit_vector'("101")));
    writeline(output, l);
    write(l, string'("tab"));
    write(l, HT);
    write(l, string'("end"));
    writeline(output, l);
    l := new string'("a" & HT & "  b");
    wait;
  end process;
end architecture;
