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

entity leaf is generic (N : positive); end entity;
architecture a of leaf is
  package b_loc is new work.base_g generic map (W => N);
  package m_loc is new work.mid_g generic map (b => b_loc, SCALE => 2);
  package t_loc is new work.top_g generic map (m => m_loc);
begin
  process begin report "leaf " & t_loc.report_all; wait; end process;
end architecture;

entity tb is end entity;
architecture sim of tb is
begin
  u: entity work.leaf generic map (N => 8);
end architecture;
