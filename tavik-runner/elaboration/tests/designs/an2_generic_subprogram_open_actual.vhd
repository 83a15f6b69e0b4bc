-- A generic subprogram whose actual is `open` takes its default, as one left out of the map does.
package show_pkg is
  generic (
    type t;
    function image(x : t) return string is <>;
    function "<"(a, b : t) return boolean is <>
  );
  function smaller(a, b : t) return string;
end package;
package body show_pkg is
  function smaller(a, b : t) return string is
  begin
    if b < a then return image(b); end if;
    return image(a);
  end function;
end package body;

entity shower is
  generic (
    type t;
    value : t;
    function image(x : t) return string is <>
  );
end entity;
architecture a of shower is
begin
  process
  begin
    report "shower " & image(value);
    wait;
  end process;
end architecture;

entity tb is
end entity;
architecture sim of tb is
  function image(x : integer) return string is
  begin
    return "int " & integer'image(x);
  end function;
  function image(x : real) return string is
  begin
    return "real " & real'image(x);
  end function;
  function greater(a, b : integer) return boolean is
  begin
    return a > b;
  end function;
  package int_show is new work.show_pkg generic map (t => integer, image => open);
  package int_rev is new work.show_pkg generic map (t => integer, image => open, "<" => greater);
  package real_show is new work.show_pkg generic map (real, open, open);
begin
  u : entity work.shower generic map (t => real, value => 2.5, image => open);
  process
  begin
    report int_show.smaller(4, 3) & ", " & int_rev.smaller(4, 3) & ", " & real_show.smaller(1.5, 0.5);
    wait;
  end process;
end architecture;
