-- An external name of an object that a package instance of a region does not declare is an error.
package gp is
  generic (width : natural);
  constant c : integer := width * 2;
end package;

entity dut is
end entity;
architecture rtl of dut is
  package inst_pkg is new work.gp generic map (width => 3);
begin
end architecture;

entity tb is end entity;
architecture sim of tb is
begin
  u : entity work.dut;
  process
  begin
    report integer'image(<<constant .tb.u.inst_pkg.c : integer>>);
    report integer'image(<<constant .tb.u.inst_pkg.d : integer>>);
    wait;
  end process;
end architecture;
