library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.fixed_pkg.all;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable u : unsigned(7 downto 0) := "HL01LHHL";
    variable s : signed(7 downto 0) := "HHHHLLLH";
    variable f : sfixed(3 downto -4) := "LHLHHLHL";
    variable uf : ufixed(3 downto -4) := "HHHHHHHH";
  begin
    report "int " & integer'image(to_integer(u)) & " " & integer'image(to_integer(s)) & " " & real'image(to_real(f)) & " " & integer'image(to_integer(f)) & " " & real'image(to_real(uf));
    report "arith " & to_string(u + 1) & " " & to_string(s - 1) & " " & to_string(u * "H") & " " & to_string(-s) & " " & to_string(abs s);
    report "div " & to_string(u / "LLHL") & " " & to_string(s rem "LHH") & " " & to_string(s mod "LHH");
    report "cmp " & boolean'image(u = 150) & boolean'image(u = "10010110") & boolean'image(s < 0) & boolean'image(u > s'length) & std_ulogic'image(u ?= "10010110");
    report "shift " & to_string(shift_left(u, 2)) & " " & to_string(shift_right(s, 3)) & " " & to_string(rotate_left(u, 1)) & " " & to_string(resize(s, 10)) & " " & to_string(resize(u, 4));
    report "fixed " & to_string(f + f) & " " & to_string(f * f) & " " & to_string(resize(f, 2, -2)) & " " & to_string(uf + uf) & " " & boolean'image(f = to_sfixed(5.625, f));
    report "to_01 " & to_string(to_01(u)) & " " & to_string(to_01(f)) & " " & to_string(std_logic_vector(u) and x"F0");
    report "max " & to_string(maximum(u, "H0")) & " " & to_string(minimum(s, "L1"));
    wait;
  end process;
end architecture;
