entity tb is end;
architecture a of tb is
  type color is (red, green, blue);
  type light is (red, amber, green);
  function f(x : integer) return integer is begin return x * 2; end;
  function f(x : integer) return real is begin return real(x) / 4.0; end;
  function f(x : integer) return color is begin return color'val(x mod 3); end;
  function f(x : integer) return light is begin return light'val((x + 1) mod 3); end;
  function g(x : integer) return string is begin return "g int " & integer'image(x); end;
  function g(x : boolean) return string is begin return "g bool " & boolean'image(x); end;
  type ctab is array (color) of light;
  constant tab : ctab := (red => amber, green => red, blue => green);
  subtype small is integer range 0 to 9;
begin
  process
  begin
    report integer'image(f(3)) & " " & real'image(f(3)) & " " & color'image(f(3)) & " " & light'image(f(3));
    report color'image(color'succ(f(4))) & " " & light'image(light'pred(f(4)));
    report integer'image(color'pos(f(5))) & " " & integer'image(light'pos(f(5)));
    report color'image(color'val(f(1) - 1));
    report light'image(tab(f(2)));
    report light'image(tab(color'(red)));
    report g(integer'value("12")) & " " & g(boolean'value("true"));
    report g(color'pos(green)) & " " & g(light'pos(green));
    report g(color'value("blue") = blue);
    report g(small'high) & " " & g(small'succ(3));
    report color'image(color'rightof(red)) & " " & light'image(light'leftof(green));
    report color'image(color'high) & " " & light'image(light'low);
    report integer'image(integer'pos(f(7))) & " " & integer'image(integer'val(f(8)));
    report integer'image(f(3) + f(4)) & " " & real'image(f(3) + f(4));
    report integer'image(f(f(2)));
    wait;
  end process;
end;
