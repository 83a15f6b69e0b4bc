-- 'RANGE, 'REVERSE_RANGE, 'LEFT, 'HIGH and 'ASCENDING of the string that T'IMAGE(x) gives, inside
-- functions where the value is known only at run time.
entity tb is
end entity;

architecture sim of tb is
  function reversed_image(n : integer) return string is
    variable r : string(1 to 12);
    variable k : natural := 0;
  begin
    for i in integer'image(n)'reverse_range loop
      k := k + 1;
      r(k) := integer'image(n)(i);
    end loop;
    return r(1 to k);
  end function;

  function digit_sum(n : natural) return natural is
    variable s : natural := 0;
  begin
    for i in integer'image(n)'range loop
      s := s + character'pos(integer'image(n)(i)) - character'pos('0');
    end loop;
    return s;
  end function;
begin
  process
    variable t : time := 1500 ps;
  begin
    report "reversed " & reversed_image(-1203) & " " & reversed_image(7);
    report "digit sums " & integer'image(digit_sum(98765)) & " " & integer'image(digit_sum(0));
    report "time image left " & integer'image(time'image(t)'left) & " high "
      & integer'image(time'image(t)'high) & " ascending " & boolean'image(time'image(t)'ascending);
    wait;
  end process;
end architecture;
