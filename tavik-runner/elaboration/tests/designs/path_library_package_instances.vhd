-- 'PATH_NAME and 'INSTANCE_NAME in library-level instances of a generic package: names written in the package
-- or its body (the package's own name, a body constant, a function's expression, a procedure's variable) give
-- the generic package's path, `:work:gen:`, in every instance; names of the instance's items written outside
-- it name the instance, and a package without generics keeps its own name.
package gen is
  generic (n : integer);
  constant own : integer := n;
  function f return string;
  function g return string;
  procedure p;
end package;

package body gen is
  constant bc : string := gen'path_name & " " & own'path_name & " " & gen'instance_name;
  function f return string is
  begin
    return own'path_name & " " & f'path_name & " " & gen'path_name;
  end function;
  function g return string is
  begin
    return bc;
  end function;
  procedure p is
    variable v : integer;
  begin
    report v'path_name & " " & v'instance_name & " " & p'path_name;
  end procedure;
end package body;

package plain is
  constant c : integer := 1;
  function h return string;
end package;

package body plain is
  constant pc : string := plain'path_name & " " & c'path_name;
  function h return string is
  begin
    return pc & " " & h'instance_name;
  end function;
end package body;

package ints is new work.gen generic map (n => 3);
package more is new work.gen generic map (n => 5);

entity tb is
end entity;

architecture a of tb is
  package loc is new work.gen generic map (n => 4);
begin
  process
  begin
    report "gen: " & work.gen'path_name & " " & work.gen'instance_name;
    report "ints f: " & work.ints.f;
    report "ints g: " & work.ints.g;
    report "ints: " & work.ints'path_name & " " & work.ints.own'path_name & " " & work.ints.own'instance_name;
    work.ints.p;
    report "more f: " & work.more.f;
    report "more g: " & work.more.g;
    work.more.p;
    report "loc f: " & loc.f;
    report "loc g: " & loc.g;
    report "loc: " & loc.own'path_name;
    loc.p;
    report "plain: " & work.plain.h & " " & work.plain'path_name & " " & work.plain.c'path_name;
    wait;
  end process;
end architecture;
