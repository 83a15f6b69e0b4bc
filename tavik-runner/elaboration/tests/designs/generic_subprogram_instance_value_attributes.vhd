-- Value attributes as the actuals of generic functions of subprogram instances: 'SUCC, 'POS, 'VALUE and
-- 'IMAGE of an enumeration, called in the instance's copy; a step past the last value fails as 'SUCC does.
entity tb is end entity;
architecture a of tb is
  type colour is (red, green, blue);
  function walk generic (type t; function next_of(x : t) return t; function pos(x : t) return integer;
                         function val(s : string) return t)
    parameter (x : t; n : natural) return integer is
    variable y : t := x;
  begin
    for i in 1 to n loop
      y := next_of(y);
    end loop;
    return pos(y) * 10 + pos(val("green"));
  end function;
  function walk_colour is new walk generic map (t => colour, next_of => colour'succ, pos => colour'pos, val => colour'value);
  procedure show generic (type t; function image(x : t) return string) parameter (x : t) is
  begin
    report "show " & image(x);
  end procedure;
  procedure show_colour is new show generic map (t => colour, image => colour'image);
begin
  process
  begin
    report integer'image(walk_colour(red, 2));
    show_colour(blue);
    report integer'image(walk_colour(green, 2));
    wait;
  end process;
end architecture;
