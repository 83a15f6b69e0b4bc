package fmt_gp is
  generic (type t; function img (x : t) return string; prefix : string);
  function show (x : t) return string;
end package;
package body fmt_gp is
  function show (x : t) return string is begin return prefix & img(x); end function;
end package body;

package int_fmt is new work.fmt_gp generic map (t => integer, img => integer'image, prefix => "i:");
package hex_fmt is new work.fmt_gp generic map (t => integer, img => integer'image, prefix => "h:");

entity printer is
  generic (package f is new work.fmt_gp generic map (<>); v : f.t; tag : string := "p");
end entity;
architecture a of printer is
begin
  process begin report tag & " " & f.show(v); wait; end process;
end architecture;

entity top is end entity;
architecture a of top is
  component printer_c is
    generic (package f is new work.fmt_gp generic map (<>); v : f.t; tag : string := "c");
  end component;
begin
  u1 : printer_c generic map (f => work.int_fmt, v => 12);
  u2 : printer_c generic map (f => work.hex_fmt, v => 255, tag => "two");
  u3 : entity work.printer generic map (f => work.int_fmt, v => -1);
end architecture;

configuration tb of top is
  for a
    for u1 : printer_c use entity work.printer generic map (f => f, v => v, tag => "one"); end for;
    for u2 : printer_c use entity work.printer; end for;
  end for;
end configuration;
