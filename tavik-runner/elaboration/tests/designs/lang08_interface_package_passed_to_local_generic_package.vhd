library ieee;
use ieee.std_logic_1164.all;
package fmt_pkg is
  generic (type t; function to_s(x : t) return string);
  function show(x : t) return string;
  function show_pair generic (type u; function ufn(y : u) return string) parameter (x : t; y : u) return string;
end package;
package body fmt_pkg is
  function show(x : t) return string is begin return to_s(x); end function;
  function show_pair generic (type u; function ufn(y : u) return string) parameter (x : t; y : u) return string is
  begin
    return "<" & show(x) & "," & ufn(y) & ">";
  end function;
end package body;

package user_pkg is
  generic (package f is new work.fmt_pkg generic map (<>));
  function tag(x : f.t) return string;
end package;
package body user_pkg is
  function bool_s(b : boolean) return string is begin return boolean'image(b); end function;
  function pair is new f.show_pair generic map (u => boolean, ufn => bool_s);
  function tag(x : f.t) return string is begin return pair(x, false); end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity leaf is
  generic (package f is new work.fmt_pkg generic map (<>); VAL : f.t);
end entity;
architecture a of leaf is
  package u is new work.user_pkg generic map (f => f);
begin
  process begin report "leaf " & u.tag(VAL); wait; end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  function int_s(i : integer) return string is begin return integer'image(i); end function;
  package int_fmt is new work.fmt_pkg generic map (t => integer, to_s => int_s);
  package slv_fmt is new work.fmt_pkg generic map (t => std_logic_vector(7 downto 0), to_s => to_hstring);
begin
  l1: entity work.leaf generic map (f => int_fmt, VAL => 9);
  l2: entity work.leaf generic map (f => slv_fmt, VAL => x"5A");
  l3: entity work.leaf generic map (f => int_fmt, VAL => -4);
end architecture;
