-- External names through package instances: library instances of a generic package (the first and a
-- further one), an instance nested in a library package, and instances declared in the architectures of
-- two instances, whose constants and signals differ by the instance's generic.
package gp is
  generic (width : natural);
  constant c : integer := width * 2;
  signal s : bit_vector(width - 1 downto 0);
end package;

package pkg_inst is new work.gp generic map (width => 4);
package pkg_inst2 is new work.gp generic map (width => 5);

package outer is
  package inner is new work.gp generic map (width => 7);
  constant d : integer := inner.c + 1;
end package;

entity dut is
  generic (n : natural);
end entity;
architecture rtl of dut is
  package inst_pkg is new work.gp generic map (width => n);
begin
  inst_pkg.s <= (others => '1') after 1 ns;
end architecture;

entity tb is end entity;
architecture sim of tb is
begin
  u1 : entity work.dut generic map (n => 2);
  u2 : entity work.dut generic map (n => 3);
  process
    alias lib_c is <<constant @work.pkg_inst.c : integer>>;
    alias lib_c2 is <<constant @work.pkg_inst2.c : integer>>;
    alias nested_c is <<constant @work.outer.inner.c : integer>>;
    alias u1_c is <<constant .tb.u1.inst_pkg.c : integer>>;
    alias u2_c is <<constant .tb.u2.inst_pkg.c : integer>>;
    alias u1_s is <<signal .tb.u1.inst_pkg.s : bit_vector(1 downto 0)>>;
    alias u2_s is <<signal .tb.u2.inst_pkg.s : bit_vector(2 downto 0)>>;
  begin
    report "lib " & integer'image(lib_c) & " " & integer'image(lib_c2) & " nested " & integer'image(nested_c);
    report "u1 " & integer'image(u1_c) & " " & to_string(u1_s) & " u2 " & integer'image(u2_c) & " " & to_string(u2_s);
    wait for 2 ns;
    report "u1 " & to_string(u1_s) & " u2 " & to_string(u2_s);
    wait;
  end process;
end architecture;
