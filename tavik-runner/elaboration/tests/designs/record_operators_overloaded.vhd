-- User operators on a record type: arithmetic, comparison and a unary operator.
entity tb is end;
architecture a of tb is
  type complex is record
    re, im : integer;
  end record;
  function "+"(l, r : complex) return complex is begin return (l.re + r.re, l.im + r.im); end function;
  function "*"(l, r : complex) return complex is
  begin
    return (l.re * r.re - l.im * r.im, l.re * r.im + l.im * r.re);
  end function;
  function "-"(x : complex) return complex is begin return (-x.re, -x.im); end function;
  function "<"(l, r : complex) return boolean is
  begin
    return l.re * l.re + l.im * l.im < r.re * r.re + r.im * r.im;
  end function;
  function image(x : complex) return string is
  begin
    return "(" & integer'image(x.re) & "," & integer'image(x.im) & ")";
  end function;
  constant i : complex := (0, 1);
begin
  process
    variable z : complex := (3, 4);
  begin
    report image(z + i);
    report image(z * i);
    report image(-z);
    report boolean'image(i < z) & " " & boolean'image(z < i) & " " & boolean'image(z = (3, 4));
    z := z * z + (1, 1);
    report image(z);
    wait;
  end process;
end;
