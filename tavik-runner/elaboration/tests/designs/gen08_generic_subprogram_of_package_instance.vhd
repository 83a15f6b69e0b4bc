package tools_gp is
  generic (type t; function img (x : t) return string);
  function join generic (type u; function uimg (x : u) return string) parameter (a : t; b : u) return string;
  procedure log generic (n : positive) parameter (x : t);
end package;
package body tools_gp is
  function join generic (type u; function uimg (x : u) return string) parameter (a : t; b : u) return string is
  begin
    return img(a) & "/" & uimg(b);
  end function;
  procedure log generic (n : positive) parameter (x : t) is
  begin
    for i in 1 to n loop
      report "log" & integer'image(i) & " " & img(x);
    end loop;
  end procedure;
end package body;

package int_tools is new work.tools_gp generic map (t => integer, img => integer'image);

entity tb is end entity;
use work.int_tools.all;
architecture a of tb is
  function bimg (x : bit) return string is begin return bit'image(x); end function;
  function join_bit is new join generic map (u => bit, uimg => bimg);
  function join_int is new work.int_tools.join generic map (u => integer, uimg => integer'image);
  procedure log2 is new log generic map (n => 2);
begin
  process begin
    report join_bit(4, '1') & " " & join_int(5, -5);
    log2(8);
    assert join_bit(4, '1') = "4/'1'" and join_int(5, -5) = "5/-5" severity failure;
    wait;
  end process;
end architecture;
