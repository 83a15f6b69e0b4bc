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

library ieee;
use ieee.std_logic_1164.all;
entity leaf is
  generic (package f is new work.fmt_pkg generic map (<>); VAL : f.t);
end entity;
architecture a of leaf is
  function bool_s(b : boolean) return string is begin return boolean'image(b); end function;
  function char_s(c : character) return string is begin return (1 => c); end function;
  procedure tell(x : f.t) is
    function pc is new f.show_pair generic map (u => character, ufn => char_s);
  begin
    report "tell " & pc(x, 'c');
  end procedure;
begin
  process
    function pair is new f.show_pair generic map (u => boolean, ufn => bool_s);
  begin
    report "leaf " & f.show(VAL) & " " & pair(VAL, true);
    tell(VAL);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  function int_s(i : integer) return string is begin return integer'image(i); end function;
  package int_fmt is new work.fmt_pkg generic map (t => integer, to_s => int_s);
  package slv_fmt is new work.fmt_pkg generic map (t => std_logic_vector(7 downto 0), to_s => to_hstring);
begin
  u: entity work.leaf generic map (f => int_fmt, VAL => 42);
  v: entity work.leaf generic map (f => slv_fmt, VAL => x"A5");
end architecture;
