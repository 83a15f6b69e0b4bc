entity tb is end;
architecture a of tb is
  type color is (red, green, blue);
  type light is (red, yellow, green);
  type colors is array (natural range <>) of color;
  type lights is array (natural range <>) of light;
  constant cs : colors := (red, blue);
  constant ls : lights := (green, red);
  signal sc : color := green;
  function name(c : color) return string is begin return "color"; end;
  function name(l : light) return string is begin return "light"; end;
begin
  process
    variable c : color;
  begin
    c := red;
    assert c = red;
    assert color'pos(green) = 1 and light'pos(green) = 2;
    assert name(blue) = "color" and name(yellow) = "light";
    assert name(color'(red)) = "color" and name(light'(red)) = "light";
    assert cs(1) = blue and ls(0) = green;
    assert sc = green;
    case c is
      when red => null;
      when green | blue => assert false;
    end case;
    assert color'value("GREEN") = green;
    assert light'image(light'val(1)) = "yellow";
    report "PASSED";
    wait;
  end process;
end;
