library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.float_pkg.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity tb is end entity;
architecture sim of tb is
  subtype f8 is float(4 downto -3);
begin
  process
    variable h : float(5 downto -10);
    variable s8 : f8;
    variable d : float64;
    variable f : float32;
    variable sf : sfixed(10 downto -20);
  begin
    for rs in round_type loop
      h := to_float(1.0 + 2.0 ** (-11) + 2.0 ** (-13), 5, 10, rs);
      f := to_float(-1.0 - 2.0 ** (-24) - 2.0 ** (-26), 8, 23, rs);
      report round_type'image(rs) & " half " & to_string(h) & " f32 " & to_string(f)
        & " f8 " & to_string(to_float(2.7, 4, 3, rs)) & " f8int " & to_string(to_float(37, 4, 3, rs));
    end loop;
    d := to_float(1.0e300, d);
    h := resize(d, 5, 10);
    report "resize big " & to_string(h) & " " & valid_fpstate'image(classfp(h));
    d := to_float(3.0e-5, d);
    h := resize(d, h);
    report "resize sub " & to_string(h) & " " & real'image(to_real(h));
    h := resize(d, 5, 10, denormalize_in => true, denormalize => false);
    report "resize nodenorm " & to_string(h);
    s8 := to_float(1000, s8);
    report "f8 1000 " & to_string(s8) & " " & valid_fpstate'image(classfp(s8));
    s8 := to_float(0.01, s8);
    report "f8 0.01 " & to_string(s8) & " " & real'image(to_real(s8));
    sf := to_sfixed(-123.456, sf);
    f := to_float(sf, f);
    report "from sfixed " & to_string(f) & " " & real'image(to_real(f));
    sf := to_sfixed(f, sf);
    report "to sfixed " & to_string(sf);
    report "to_unsigned " & to_string(to_unsigned(to_float(200.7, f), 8)) & " to_signed " & to_string(to_signed(to_float(-100.5, f), 8));
    report "to_unsigned sat " & to_string(to_unsigned(to_float(300.0, f), 8)) & " neg " & to_string(to_unsigned(to_float(-3.0, f), 8));
    report "from unsigned " & to_string(to_float(to_unsigned(255, 8), 8, 23)) & " signed " & to_string(to_float(to_signed(-128, 8), 5, 10));
    report "eq nan " & boolean'image(eq(to_float(0.0, f) / to_float(0.0, f), f, check_error => false));
    report "unordered " & boolean'image(Unordered(to_float(0.0, f) / to_float(0.0, f), f)) & " finite " & boolean'image(Finite(to_float(1.0, f) / to_float(0.0, f)));
    report "neg zero " & to_string(-to_float(0.0, f)) & " eq " & boolean'image(-to_float(0.0, f) = to_float(0.0, f));
    report "inf-inf " & valid_fpstate'image(classfp(to_float(1.0, f) / to_float(0.0, f) - to_float(1.0, f) / to_float(0.0, f)));
    report "zero_sign " & to_string(to_float(-1.0e-50, f)) & " max " & to_string(to_float(3.4028234e38, f)) & " over " & to_string(to_float(3.5e38, f));
    report "hstring " & to_hstring(to_float(-0.1, d)) & " ostring " & to_ostring(to_float(1.0, h));
    report "from_string " & to_string(from_string("0:10000:0100000000", h)) & " hstring " & real'image(to_real(float'(from_hstring("3E00", 5, 10))));
    wait;
  end process;
end architecture;
