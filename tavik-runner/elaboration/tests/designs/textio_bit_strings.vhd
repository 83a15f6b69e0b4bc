library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
entity tb is
end entity;
architecture a of tb is
  constant fname : string := "hex.txt";
begin
  process
    file f : text;
    variable l : line;
    variable v8 : std_logic_vector(7 downto 0);
    variable v12 : std_logic_vector(11 downto 0);
    variable v3 : std_logic_vector(2 downto 0);
    variable ok : boolean;
    variable s : string(1 to 20);
    variable n : natural;
    variable c : character;
  begin
    file_open(f, fname, write_mode);
    hwrite(l, std_logic_vector'(x"A5"));
    write(l, ' ');
    owrite(l, std_logic_vector'(o"7175"));
    write(l, ' ');
    write(l, std_logic_vector'("101"));
    write(l, string'("  token rest"));
    writeline(f, l);
    hwrite(l, std_logic_vector'(x"3c"));
    writeline(f, l);
    file_close(f);
    file_open(f, fname, read_mode);
    readline(f, l);
    report "line=" & l.all;
    hread(l, v8);
    oread(l, v12);
    bread(l, v3);
    report "v8=" & to_hstring(v8) & " v12=" & to_ostring(v12) & " v3=" & to_string(v3);
    sread(l, s, n);
    report "sread n=" & integer'image(n) & " s=" & s(1 to n);
    read(l, c);
    report "c='" & c & "' rest=" & l.all;
    readline(f, l);
    hread(l, v8, ok);
    report "ok=" & boolean'image(ok) & " v8=" & to_hstring(v8);
    hread(l, v8, ok);
    report "ok=" & boolean'image(ok);
    file_close(f);
    wait;
  end process;
end architecture;
