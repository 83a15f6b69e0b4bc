library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package pq is
  type pt is record x, y : integer; end record;
  function "="(a, b : pt) return boolean;
  function "+"(a, b : pt) return pt;
end package;
package body pq is
  function "="(a, b : pt) return boolean is begin return a.x = b.x; end function;
  function "+"(a, b : pt) return pt is begin return (a.x + b.x, a.y + b.y); end function;
end package body;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.pq.pt;
entity tb is end entity;
architecture sim of tb is
begin
  process
    variable p, q : pt;
    variable u : unsigned(3 downto 0) := "0011";
  begin
    p := (1, 2); q := (1, 5);
    report boolean'image(work.pq."="(p, q)) & " " & boolean'image(p = q);
    p := work.pq."+"(p, q);
    report integer'image(p.x) & " " & integer'image(p.y);
    report integer'image(std.standard."+"(2, 3)) & " " & boolean'image(std.standard."<"(2, 3));
    u := ieee.numeric_std."+"(u, 1);
    report to_string(u) & " " & to_string(ieee.numeric_std."sll"(u, 1)) & " " & boolean'image(ieee.std_logic_1164."??"('1'));
    wait;
  end process;
end architecture;
