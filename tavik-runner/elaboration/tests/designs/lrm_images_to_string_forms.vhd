library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type state is (idle, Run_Fast, \Odd Name\, 'c');
  type freq is range 0 to integer'high
    units
      hz;
      khz = 1000 hz;
    end units;
begin
  process
    variable bv : bit_vector(11 downto 0) := x"A5C";
    variable sv : std_ulogic_vector(6 downto 0) := "10XZ01H";
  begin
    assert to_string(42) = "42" and to_string(-7) = "-7" and to_string(true) = "true";
    assert to_string('x') = "x" and to_string(bit'('1')) = "1" and to_string(note) = "note";
    assert to_string(run_fast) = "run_fast" and state'image(\Odd Name\) = "\Odd Name\";
    assert state'image('c') = "'c'";
    report "enum " & to_string(state'('c')) & " " & state'image(idle);
    assert state'value("RUN_FAST") = run_fast and state'value("\Odd Name\") = \Odd Name\;
    assert to_string(5 khz) = "5000 hz" and freq'image(2 khz) = "2000 hz";
    assert to_string(1 ns) = "1000000 fs" and to_string(20 us, ns) = "20000 ns";
    assert to_string(1500 ps, ns) = "1.5 ns" report "fractional unit " & to_string(1500 ps, ns);
    assert to_string(bv) = "101001011100";
    assert to_hstring(bv) = "A5C" and to_ostring(bv) = "5134";
    assert to_hstring(bit_vector'("11111")) = "1F" report "hex pads on the left";
    assert to_ostring(bit_vector'("1")) = "1";
    assert to_string(sv) = "10XZ01H";
    assert to_hstring(std_ulogic_vector'("00011010")) = "1A";
    assert to_hstring(sv) = "XX" report "hex with metavalues " & to_hstring(sv);
    assert to_string(1.5) = "1.5" and to_string(2.0, 3) = "2.000";
    assert to_string(3.14159, "%.2f") = "3.14";
    assert to_string(0.0) = "0.0";
    assert to_string(-0.5, 1) = "-0.5";
    report "img " & to_string(12.376, 2) & " " & to_string(1.0e-3) & " " & to_string(123456789.0) & " " & to_string(-1.0e20);
    report "hex " & to_hstring(bv) & " " & to_ostring(bv) & " " & to_hstring(std_ulogic_vector'("1Z11")) & " " & to_string(sv(3 downto 0));
    report "time " & to_string(123 ps, ns) & " " & to_string(2 ms, us) & " " & time'image(-3 ns) & " " & to_string(now);
    report "done";
    wait;
  end process;
end architecture sim;
