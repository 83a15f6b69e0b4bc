-- An external name through an uninstantiated generic package is an error.
package gp is
  generic (width : natural);
  constant c : integer := width * 2;
end package;

package pkg_inst is new work.gp generic map (width => 4);

entity tb is end entity;
architecture sim of tb is
begin
  process
  begin
    report integer'image(<<constant @work.pkg_inst.c : integer>>);
    report integer'image(<<constant @work.gp.c : integer>>);
    wait;
  end process;
end architecture;
