package base_g is
  generic (W : positive := 8; H : natural := W * 2);
  constant AREA : natural := W * H;
  function tag return string;
end package;
package body base_g is
  function tag return string is begin return integer'image(W) & "x" & integer'image(H); end function;
end package body;

package mid_g is
  generic (package b is new work.base_g generic map (default); SCALE : positive := 1);
  function scaled_area return natural;
end package;
package body mid_g is
  function scaled_area return natural is begin return b.AREA * SCALE; end function;
end package body;

package top_g is
  generic (package m is new work.mid_g generic map (<>));
  function report_all return string;
end package;
package body top_g is
  function report_all return string is
  begin
    return m.b.tag & " area " & integer'image(m.b.AREA) & " scaled " & integer'image(m.scaled_area);
  end function;
end package body;

entity tb is end entity;
architecture sim of tb is
  package b_def is new work.base_g;
  package m3 is new work.mid_g generic map (b => b_def, SCALE => 3);
  package t3 is new work.top_g generic map (m => m3);
  package m1 is new work.mid_g generic map (b => b_def);
  package t1 is new work.top_g generic map (m => m1);
begin
  process begin
    report t3.report_all;
    report t1.report_all;
    wait;
  end process;
end architecture;
