library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal s : sfixed(3 downto -4) := to_sfixed(-2.6875, 3, -4);
  alias s_frac is s(-1 downto -4);
  alias s_int : sfixed(7 downto 4) is s(3 downto 0);
  alias s_up : sfixed(0 to 7) is s;
begin
  process
    variable a : sfixed(3 downto -4) := to_sfixed(5.8125, 3, -4);
    alias frac is a(-1 downto -4);
    alias fr : sfixed is a(-1 downto -4);
    alias fr2 : sfixed(3 downto 0) is a(-1 downto -4);
    variable f : float32 := to_float(-0.15625, 8, 23);
    alias f_sign : std_ulogic is f(8);
    alias f_exp : float(7 downto 0) is f(7 downto 0);
    alias f_all : float(8 downto -23) is f;
  begin
    report "frac " & to_string(frac) & " [" & integer'image(frac'left) & "] " & real'image(to_real(frac));
    report "fr " & to_string(fr) & " [" & integer'image(fr'left) & ":" & integer'image(fr'right) & "]";
    report "fr2 " & to_string(fr2) & " [" & integer'image(fr2'left) & "] " & real'image(to_real(fr2)) & " " & std_ulogic'image(fr2(3));
    fr2(0) := '0';
    report "a after fr2(0) " & to_string(a);
    report "f sign " & std_ulogic'image(f_sign) & " exp " & to_string(std_ulogic_vector(f_exp)) & " all " & to_string(f_all) & " " & real'image(to_real(f_all));
    f_sign := '0';
    report "f now " & real'image(to_real(f));
    report "s_frac " & to_string(s_frac) & " s_int " & to_string(s_int) & " [" & integer'image(s_int'left) & "] s_up " & to_string(s_up) & " " & std_ulogic'image(s_up(0));
    s <= to_sfixed(6.0625, s);
    wait for 1 ns;
    report "s_frac " & to_string(s_frac) & " s_int " & to_string(s_int) & " s_up(7) " & std_ulogic'image(s_up(7)) & " ev " & boolean'image(s_int'event);
    wait;
  end process;
end architecture;
