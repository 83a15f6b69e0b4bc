library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package fmt_pkg is
  generic (type t; function to_s(x : t) return string; PREFIX : string := "");
  function show(x : t) return string;
  function show_pair generic (type u; function ufn(y : u) return string) parameter (x : t; y : u) return string;
end package;
package body fmt_pkg is
  function show(x : t) return string is begin return PREFIX & to_s(x); end function;
  function show_pair generic (type u; function ufn(y : u) return string) parameter (x : t; y : u) return string is
  begin
    return "<" & show(x) & "," & ufn(y) & ">";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity leaf is
  generic (package f is new work.fmt_pkg generic map (<>); VAL : f.t);
end entity;
architecture a of leaf is
  function bool_s(b : boolean) return string is begin return boolean'image(b); end function;
  function pair is new f.show_pair generic map (u => boolean, ufn => bool_s);
begin
  process begin
    report "leaf " & f.show(VAL) & " " & pair(VAL, true);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity mid is
  generic (package f is new work.fmt_pkg generic map (<>); V1 : f.t; VALS : integer_vector; MAKE : boolean := true);
end entity;
architecture a of mid is
  function to_slv(i : integer) return std_logic_vector is begin return std_logic_vector(to_signed(i, 8)); end function;
  package slv_fmt is new work.fmt_pkg generic map (t => std_logic_vector(7 downto 0), to_s => to_hstring, PREFIX => "0x");
begin
  g: for i in VALS'range generate
    u: entity work.leaf generic map (f => f, VAL => V1);
    v: entity work.leaf generic map (f => slv_fmt, VAL => to_slv(VALS(i)));
  end generate;
end architecture;

entity tb is end entity;
architecture sim of tb is
  function int_s(i : integer) return string is begin return integer'image(i); end function;
  package int_fmt is new work.fmt_pkg generic map (t => integer, to_s => int_s, PREFIX => "#");
begin
  m: entity work.mid generic map (f => int_fmt, V1 => 42, VALS => (5, -3));
end architecture;
