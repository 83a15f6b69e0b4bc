entity tb is end;
architecture sim of tb is
  procedure p(x : integer) is begin report "integer " & integer'image(x); end;
  procedure p(x : real) is begin report "real " & real'image(x); end;
  type color is (red, green, blue);
  procedure q(x : color) is begin report color'image(x); end;
  procedure q(x : integer) is begin report "q integer"; end;
begin
  process
  begin
    for i in 1 to 2 loop
      p(i);
    end loop;
    for c in red to green loop
      q(c);
    end loop;
    for c in color loop
      q(c);
    end loop;
    wait;
  end process;
end;
