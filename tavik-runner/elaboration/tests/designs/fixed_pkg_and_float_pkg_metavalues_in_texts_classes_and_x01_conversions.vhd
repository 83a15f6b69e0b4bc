library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal f : float32;
  signal h : float(5 downto -10) := (others => 'X');
  signal s : sfixed(2 downto -3);
  signal u : ufixed(2 downto -3) := "01-0LH";
begin
  process
  begin
    report "f " & to_string(f) & " class " & valid_fpstate'image(classfp(f)) & " isx " & boolean'image(Is_X(f));
    report "h " & to_string(h) & " hex " & to_hstring(h) & " real " & real'image(to_real(h));
    report "s " & to_string(s) & " isx " & boolean'image(Is_X(s)) & " to_01 " & to_string(to_01(s, '1'));
    report "u " & to_string(u) & " to_01 " & to_string(to_01(u)) & " to_x01 " & to_string(to_x01(u)) & " to_ux01 " & to_string(to_ux01(u));
    report "u + 1 " & to_string(u + to_ufixed(1, 2, 0)) & " u = u " & boolean'image(u = u) & " u ?= u " & std_ulogic'image(u ?= u);
    report "f + 1 " & to_string(f + to_float(1.0, f)) & " f = f " & boolean'image(f = f);
    report "to_integer(s) " & integer'image(to_integer(s)) & " to_integer(f) " & integer'image(to_integer(f));
    wait;
  end process;
end architecture;
