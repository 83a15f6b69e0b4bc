context my_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context;
context work.my_ctx;
use std.env.all;
entity tb is end;
architecture a of tb is
  /* block comment
     spanning lines -- with a dash comment inside */
  signal v : std_logic_vector(11 downto 0) := x"A5F";
begin
  process
    variable u : unsigned(6 downto 0) := "1011011";
    variable s : signed(7 downto 0) := to_signed(-37, 8);
    variable bv : bit_vector(0 to 9) := "1100110011";
    variable w : std_logic_vector(5 downto 0) := "1X0Z1-";
  begin
    report "to_string=" & to_string(v) & " hex=" & to_hstring(v) & " oct=" & to_ostring(v);
    report "u hex=" & to_hstring(u) & " oct=" & to_ostring(u) & " str=" & to_string(u);
    report "s hex=" & to_hstring(s) & " oct=" & to_ostring(s) & " int=" & to_string(to_integer(s));
    report "bv=" & to_string(bv) & " hex=" & to_hstring(bv) & " oct=" & to_ostring(bv);
    report "w=" & to_string(w) & " hex=" & to_hstring(w) & " oct=" & to_ostring(w);
    report "int=" & to_string(-42) & " real=" & to_string(3.25) & " time=" & to_string(12 ns) & " bool=" & to_string(true) & " char=" & to_string('c');
    report "real 3 digits=" & to_string(2.0/3.0, 3) & " fmt=" & to_string(1.5, "%8.3f");
    report "time in ps=" & to_string(1.5 us, ps);
    report "max=" & to_string(maximum(integer_vector'(3, 9, -2, 7))) & " min=" & to_string(minimum(integer_vector'(3, 9, -2, 7)));
    report "max2=" & to_string(maximum(4, 11)) & " min str=" & minimum("abc", "abd") & " max time=" & to_string(maximum(3 ns, 2 ps));
    report "max sl=" & to_string(maximum(std_logic_vector'("01XZ"))) & " min bitv=" & to_string(minimum(bit_vector'("1101")));
    report "reslim=" & to_string(resolution_limit);
    report "bit_vector hstring of 3 bits=" & to_hstring(bit_vector'("101")) & " ostr 4 bits=" & to_ostring(bit_vector'("1111"));
    stop(0);
    report "not reached";
    wait;
  end process;
end;
