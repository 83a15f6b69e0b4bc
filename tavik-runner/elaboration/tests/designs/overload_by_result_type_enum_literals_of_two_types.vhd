entity tb is end;
architecture a of tb is
  type color is (red, green, blue);
  type light is (red, amber, green);
  function f(x : integer) return integer is begin return x + 1; end;
  function f(x : integer) return real is begin return real(x) + 0.5; end;
  function f(x : integer) return color is begin return color'val(x mod 3); end;
  function g(x : real) return string is begin return "g-real " & real'image(x); end;
  function g(x : color) return string is begin return "g-color " & color'image(x); end;
  function h(x : integer) return boolean is begin return x > 0; end;
  function h(x : real) return boolean is begin return x > 0.0; end;
  type carr is array (color) of integer;
  type larr is array (light) of integer;
  function amber return integer is begin return 77; end;
begin
  process
    variable i : integer;
    variable r : real;
    variable c : color;
    variable ca : carr := (10, 20, 30);
    variable la : larr := (red => 1, amber => 2, green => 3);
  begin
    i := f(1); r := f(1); c := f(1);
    report integer'image(i) & " " & real'image(r) & " " & color'image(c);
    report g(red);
    report g(color'(blue));
    report integer'image(ca(f(2)));
    report integer'image(la(amber)) & " " & integer'image(amber);
    report integer'image(ca(green)) & " " & integer'image(la(green));
    for k in red to blue loop report color'image(k); end loop;
    for k in amber to green loop report light'image(k); end loop;
    for k in light'(red) to amber loop report light'image(k); end loop;
    report boolean'image(h(-1)) & " " & boolean'image(h(2.5));
    if f(3) = 4 then report "f(3)=4"; end if;
    if f(3) = blue then report "f(3)=blue"; end if;
    if f(2) > 2.0 then report "f(2)>2.0"; end if;
    case c is when red => report "c red"; when green => report "c green"; when blue => report "c blue"; end case;
    report integer'image(color'pos(f(5)));
    wait;
  end process;
end;
