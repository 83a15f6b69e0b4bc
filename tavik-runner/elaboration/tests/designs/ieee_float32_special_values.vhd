-- float_pkg float32 at its edges: classfp over zeros, denormals, normals, infinities and NaNs;
-- arithmetic that makes and propagates them; comparisons with NaN and signed zeros; to_float and
-- to_real round trips, the predicates, and the texts of each class.
library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use ieee.fixed_float_types.all;
entity tb is
end entity;
architecture a of tb is
  type float_list is array (natural range <>) of float32;
  function cls(x : float32) return string is
  begin
    return valid_fpstate'image(classfp(x));
  end function;
begin
  process
    variable pinf, ninf, qnan, pzero, nzero, tiny, big, one : float32;
    variable x, y : float32;
    variable samples : float_list(0 to 7);
  begin
    pinf := pos_inffp(8, 23);
    ninf := neg_inffp(8, 23);
    qnan := qnanfp(8, 23);
    pzero := zerofp(8, 23);
    nzero := neg_zerofp(8, 23);
    tiny := to_float(1.0e-40);
    big := to_float(3.0e38);
    one := to_float(1.0);
    samples := (pinf, ninf, qnan, pzero, nzero, tiny, big, -one);
    for i in samples'range loop
      report "class " & cls(samples(i)) & " " & to_string(samples(i)) & " " & to_hstring(samples(i))
        & " " & boolean'image(isnan(samples(i))) & boolean'image(is_negative(samples(i)))
        & boolean'image(finite(samples(i))) & boolean'image(unordered(samples(i), one));
    end loop;
    report "make " & cls(big + big) & " " & cls(-big * big) & " " & cls(one / pzero) & " "
      & cls(one / nzero) & " " & cls(pzero / pzero) & " " & cls(pinf - pinf) & " " & cls(pinf * pzero)
      & " " & cls(one / pinf) & " " & cls(-one / pinf) & " " & cls(tiny * tiny) & " " & cls(sqrt(-one));
    report "prop " & cls(qnan + one) & " " & cls(qnan * pzero) & " " & cls(pinf + one) & " "
      & cls(ninf * (-one)) & " " & cls(abs ninf) & " " & cls(-pzero) & " " & cls(pzero + nzero)
      & " " & cls(nzero - pzero);
    -- NaN is unequal to everything, zeros are equal whatever their sign
    report "cmp " & boolean'image(qnan = qnan) & boolean'image(qnan /= qnan) & boolean'image(qnan < one)
      & boolean'image(qnan >= one) & " " & boolean'image(pzero = nzero) & boolean'image(nzero < pzero)
      & " " & boolean'image(ninf < -big) & boolean'image(pinf > big) & boolean'image(tiny > pzero);
    x := to_float(0.1);
    y := to_float(3.0);
    report "rt " & real'image(to_real(x)) & " " & real'image(to_real(x * y)) & " "
      & boolean'image(x * y = to_float(0.3)) & " " & real'image(to_real(tiny)) & " "
      & real'image(to_real(big)) & " " & integer'image(to_integer(to_float(-2.5)))
      & " " & integer'image(to_integer(to_float(3.5))) & " " & real'image(to_real(to_float(16777217)));
    report "fn " & real'image(to_real(copysign(one, ninf))) & " " & real'image(to_real(scalb(one, 10))) & " "
      & integer'image(logb(to_float(1000.0))) & " " & real'image(to_real(nextafter(one, pinf)) - 1.0)
      & " " & boolean'image(Is_Negative(nzero)) & " " & real'image(to_real(sqrt(to_float(2.0))));
    wait;
  end process;
end architecture;
