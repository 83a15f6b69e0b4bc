-- Report formatting in testbenches: to_string/to_hstring/to_ostring, justify,
-- textio reads and writes of std_logic vectors, reals and times, fixed-point images.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use std.textio.all;

entity tb_formats is
end entity;

architecture sim of tb_formats is
  type result_t is (PASS, FAIL, SKIP);
  type results_t is array (natural range <>) of result_t;
  signal vec : std_logic_vector(11 downto 0) := x"A5C";
  signal num : unsigned(7 downto 0) := to_unsigned(200, 8);

  function summary (r : results_t) return string is
    variable passed, failed : natural := 0;
  begin
    for i in r'range loop
      case r(i) is
        when PASS => passed := passed + 1;
        when FAIL => failed := failed + 1;
        when SKIP => null;
      end case;
    end loop;
    return integer'image(passed) & " passed, " & integer'image(failed) & " failed";
  end function;
begin
  process
    variable l : line;
    variable slv : std_logic_vector(7 downto 0);
    variable bv : bit_vector(3 downto 0);
    variable r : real;
    variable t : time;
    variable b : boolean;
    variable ok : boolean;
    variable word : string(1 to 8);
    variable len : natural;
    variable fx : sfixed(3 downto -4) := to_sfixed(-2.25, 3, -4);
    variable ux : ufixed(3 downto -4) := to_ufixed(5.5, 3, -4);
    variable fl : float32 := to_float(3.5);
    variable results : results_t(1 to 4) := (PASS, PASS, FAIL, SKIP);
  begin
    report "vec=" & to_string(vec) & " hex=" & to_hstring(vec) & " oct=" & to_ostring(vec);
    report "num=" & to_string(to_integer(num)) & " bits=" & to_string(num) & " hex=" & to_hstring(num);
    report "real " & to_string(3.14159, 2) & " fmt " & to_string(2.5, "%8.3f") & " time "
         & to_string(12 ns, ps) & " bool " & to_string(true) & " char " & to_string('c');
    report "fixed " & to_string(fx) & " " & to_hstring(ux) & " real " & real'image(to_real(fx))
         & " float " & to_string(fl) & " " & real'image(to_real(fl));
    report "justified [" & justify("ab", right, 6) & "][" & justify("cd", left, 4) & "]";
    report summary(results);

    write(l, string'("line: "));
    write(l, vec);
    write(l, ' ');
    hwrite(l, vec);
    write(l, ' ');
    owrite(l, vec);
    write(l, HT);
    write(l, fx);
    write(l, string'(" "));
    write(l, 1.5e-9, digits => 12);
    write(l, 5 ns, justified => right, field => 10, unit => ps);
    write(l, true);
    swrite(l, " end");
    writeline(output, l);

    l := new string'("  1010 0xff 3.25 15 ns TRUE word1234 11110000");
    read(l, bv);
    sread(l, word, len);
    read(l, r, ok);
    read(l, t);
    read(l, b);
    sread(l, word, len);
    read(l, slv, ok);
    assert ok report "slv read failed" severity warning;
    deallocate(l);

    l := new string'("A5 7F 1-0X");
    hread(l, slv);
    hread(l, slv, ok);
    read(l, slv(3 downto 0));
    deallocate(l);
    wait;
  end process;
end architecture;
