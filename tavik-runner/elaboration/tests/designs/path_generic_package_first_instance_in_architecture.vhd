-- The only instance of a generic package is declared in an architecture: names written in the package or its
-- body give the generic package's path, `:work:gen:`; the instance and its items named from the architecture
-- name the instance.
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

entity tb is
end entity;

architecture a of tb is
  package loc is new work.gen generic map (n => 4);
begin
  process
  begin
    report "loc f: " & loc.f;
    report "loc g: " & loc.g;
    report "loc: " & loc.own'path_name & " " & loc'path_name;
    loc.p;
    wait;
  end process;
end architecture;
