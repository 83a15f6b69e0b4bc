use std.textio.all;
entity tb is end;
architecture a of tb is
begin
  process
    variable l : line;
  begin
    write(l, string'("first line"));
    writeline(output, l);
    report "between";
    write(l, string'("tab" & HT & "end"));
    writeline(output, l);
    write(l, character'val(255));
    write(l, character'val(128));
    write(l, character'val(0));
    writeline(output, l);
    write(l, string'("no newline"));
    write(output, l.all & LF);
    deallocate(l);
    writeline(output, l);
    swrite(l, "sw");
    write(l, 42, right, 6);
    write(l, true, left, 7);
    write(l, 1.5, right, 10, 3);
    write(l, 20 ns, right, 8, ns);
    write(l, bit_vector'("0110"));
    writeline(output, l);
    write(l, 16#FF#);
    hwrite(l, bit_vector'("11110000"));
    owrite(l, bit_vector'("111000"));
    writeline(output, l);
    assert false report "warn" severity warning;
    write(l, string'("after"));
    writeline(output, l);
    wait;
  end process;
end;
