library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type word_array is array (natural range <>) of std_logic_vector(15 downto 0);
  constant words : word_array := (x"0000", x"1234", x"BEEF", x"FFFF", x"8001");
begin
  process
    file f : text;
    variable l : line;
    variable w : std_logic_vector(15 downto 0);
    variable o : std_logic_vector(11 downto 0);
    variable b : bit_vector(7 downto 0);
    variable n : integer;
    variable r : real;
    variable t : time;
    variable ok : boolean;
    variable lineno : natural := 0;
    variable errors : natural := 0;
  begin
    file_open(f, "vectors.txt", write_mode);
    for i in words'range loop
      write(l, i);
      write(l, ' ');
      hwrite(l, words(i));
      write(l, ' ');
      owrite(l, words(i)(11 downto 0));
      write(l, ' ');
      write(l, real(i) * 1.5);
      write(l, ' ');
      write(l, i * 3 ns);
      writeline(f, l);
    end loop;
    write(l, string'("7 12G4 0000 1.0 1 ns"));
    writeline(f, l);
    file_close(f);

    file_open(f, "vectors.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      write(output, "line " & integer'image(lineno) & ": " & l.all & LF);
      read(l, n, ok);
      hread(l, w, ok);
      if not ok then
        report "line " & integer'image(lineno) & ": bad hex field" severity warning;
        errors := errors + 1;
        next;
      end if;
      oread(l, o, ok);
      read(l, r);
      read(l, t);
      assert w = words(n) report "word mismatch" severity error;
      assert o = words(n)(11 downto 0) report "octal mismatch" severity error;
      write(output, "  n=" & integer'image(n) & " w=" & to_hstring(w) & " o=" & to_ostring(o) & " r=" & real'image(r) & " t=" & time'image(t) & LF);
    end loop;
    file_close(f);
    l := new string'("  10100110 rest");
    bread(l, b, ok);
    write(output, "bread " & boolean'image(ok) & " " & to_string(b) & " left '" & l.all & "'" & LF);
    deallocate(l);
    report integer'image(lineno) & " lines, " & integer'image(errors) & " rejected";
    wait;
  end process;
end architecture;
