-- Formatted writes checked against expected strings, then hex and octal
-- reads of lines built in memory, including the bad-character cases.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  signal errors : natural := 0;
begin
  process
    variable l : line;
    variable slv12 : std_logic_vector(11 downto 0);
    variable slv8 : std_logic_vector(7 downto 0);
    variable bv9 : bit_vector(8 downto 0);
    variable bv6 : bit_vector(5 downto 0);
    variable good : boolean;
    variable n : natural := 0;

    procedure expect(variable l : inout line; want : string; what : string) is
    begin
      if l.all /= want then
        n := n + 1;
        report what & ": got '" & l.all & "' want '" & want & "'" severity error;
      else
        report what & ": '" & l.all & "'";
      end if;
      deallocate(l);
    end procedure;
  begin
    write(l, 42, right, 6);
    expect(l, "    42", "int right 6");
    write(l, -42, left, 6);
    write(l, '|');
    expect(l, "-42   |", "int left 6");
    write(l, string'("ab"), right, 1);
    expect(l, "ab", "field narrower than value");
    write(l, 3.14159265, right, 10, 3);
    expect(l, "     3.142", "real digits 3 field 10");
    write(l, 2.5, left, 8, 1);
    write(l, ']');
    expect(l, "2.5     ]", "real left");
    write(l, 1500 ns, right, 12, us);
    expect(l, "      1.5 us", "time in us");
    write(l, 2 ms, left, 0, ns);
    expect(l, "2000000 ns", "time in ns");
    write(l, true, right, 7);
    expect(l, "   TRUE", "boolean right");
    write(l, bit_vector'("1010"), left, 6);
    write(l, '.');
    expect(l, "1010  .", "bit_vector left");
    hwrite(l, std_logic_vector'(x"A5C"));
    expect(l, "A5C", "hwrite 12 bits");
    owrite(l, std_logic_vector'("101110"));
    expect(l, "56", "owrite 6 bits");
    hwrite(l, bit_vector'("110101111"), right, 5);
    expect(l, "  1AF", "hwrite 9 bits padded");
    owrite(l, bit_vector'("11111111"));
    expect(l, "377", "owrite 8 bits");
    hwrite(l, std_logic_vector'("10Z1"));
    expect(l, "X", "hwrite with Z");
    write(l, to_hstring(unsigned'("1111100")));
    expect(l, "7C", "to_hstring unsigned 7");
    write(l, to_ostring(signed'("1100")));
    expect(l, "74", "to_ostring signed 4");
    write(l, to_hstring(signed'("10100")));
    expect(l, "F4", "to_hstring signed 5");

    l := new string'("3Fc 777 1_A2 zz");
    hread(l, slv12, good);
    if not good or slv12 /= x"3FC" then n := n + 1; report "hread 3Fc" severity error; end if;
    oread(l, bv9, good);
    if not good or bv9 /= o"777" then n := n + 1; report "oread 777" severity error; end if;
    hread(l, slv12, good);
    if not good or slv12 /= x"1A2" then n := n + 1; report "hread 1_A2" severity error; end if;
    report "before zz: good=" & boolean'image(good) & " value=" & to_hstring(slv12);
    hread(l, slv8, good);
    report "hread zz good=" & boolean'image(good);
    if good then n := n + 1; end if;
    deallocate(l);
    l := new string'("  777 7");
    oread(l, bv6, good);
    report "oread two digits good=" & boolean'image(good) & " rest=" & l.all;
    if not good or bv6 /= "111111" then n := n + 1; end if;
    deallocate(l);
    l := new string'("01 1011x");
    read(l, bv6(1 downto 0), good);
    read(l, bv6(5 downto 2), good);
    report "bit read " & to_string(bv6) & " good=" & boolean'image(good) & " rest='" & l.all & "'";
    if bv6 /= "101101" or not good then n := n + 1; end if;
    deallocate(l);
    errors <= n;
    wait for 1 ns;
    report "total mismatches " & integer'image(errors);
    wait;
  end process;
end architecture;
