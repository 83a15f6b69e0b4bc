package fp is
  generic (type t; function image(x : t) return string);
  function show(x : t) return string;
end package;
package body fp is
  function show(x : t) return string is begin return "[" & image(t'(x)) & "]"; end function;
end package body;

entity leaf is
  generic (package f is new work.fp generic map (<>); VAL : f.t);
end entity;
architecture a of leaf is
begin
  process begin
    report "leaf " & f.show(f.t'(VAL));
    wait;
  end process;
end architecture;

entity pick is
  generic (type t; function make(i : integer) return t; function image(x : t) return string);
end entity;
architecture a of pick is
  function make(i : integer) return integer is begin return -i; end function;
  constant one : t := t'(make(1));
begin
  process begin
    report "pick " & image(one) & " " & integer'image(make(2));
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture sim of tb is
  function int_s(i : integer) return string is begin return integer'image(i); end function;
  function bool_of(i : integer) return boolean is begin return i > 0; end function;
  package int_fmt is new work.fp generic map (t => integer, image => int_s);
begin
  u: entity work.leaf generic map (f => int_fmt, VAL => 7);
  p: entity work.pick generic map (t => boolean, make => bool_of, image => boolean'image);
end architecture;
