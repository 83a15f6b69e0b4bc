library ieee;
use ieee.std_logic_1164.all;
package glob_pkg is
  type rec_t is record a : integer; b : std_logic_vector(3 downto 0); end record;
  constant S : string := "str";
  constant R : rec_t := (5, "1010");
  constant V : std_logic_vector(7 downto 0) := x"5a";
  constant D : string;
  constant DR : rec_t;
  signal bus_s : std_logic_vector(3 downto 0) := "0110";
  signal rs : rec_t := (1, "0001");
  function f(x : integer) return integer;
  constant NSX : integer := f(3);
  constant CS : string := "x" & integer'image(NSX);
end package;
package body glob_pkg is
  function f(x : integer) return integer is begin return x * 2; end function;
  constant D : string := "deferred";
  constant DR : rec_t := (f(4), "1100");
end package body;

package gen_pkg is
  generic (W : natural; NAME : string);
  constant WW : natural := W * 2;
  constant TAG : string := NAME & "!";
end package;
package inst_pkg is new work.gen_pkg generic map (W => 3, NAME => "inst");

library ieee;
use ieee.std_logic_1164.all;
entity u is end;
architecture a of u is
  package local is new work.gen_pkg generic map (W => 5, NAME => "loc");
  constant LC : std_logic_vector(3 downto 0) := "1001";
begin
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.glob_pkg.all;
entity tb is end;
architecture sim of tb is
begin
  dut : entity work.u;
  process
    alias s is <<constant @work.glob_pkg.S : string>>;
    alias r is <<constant @work.glob_pkg.R : work.glob_pkg.rec_t>>;
    alias v is <<constant @work.glob_pkg.V : std_logic_vector(7 downto 0)>>;
    alias vu is <<constant @work.glob_pkg.V : std_logic_vector>>;
    alias d is <<constant @work.glob_pkg.D : string>>;
    alias dr is <<constant @work.glob_pkg.DR : work.glob_pkg.rec_t>>;
    alias bs is <<signal @work.glob_pkg.bus_s : std_logic_vector>>;
    alias rs is <<signal @work.glob_pkg.rs : work.glob_pkg.rec_t>>;
    alias nsv is <<constant @work.glob_pkg.NSX : integer>>;
    alias cs is <<constant @work.glob_pkg.CS : string>>;
    alias ww is <<constant @work.inst_pkg.WW : natural>>;
    alias tag is <<constant @work.inst_pkg.TAG : string>>;
    alias ltag is <<constant .tb.dut.local.TAG : string>>;
    alias lww is <<constant .tb.dut.local.WW : natural>>;
    alias lc is <<constant .tb.dut.LC : std_logic_vector>>;
  begin
    report s & " " & integer'image(r.a) & to_string(r.b) & " " & to_hstring(v) & " " & to_string(vu(7 downto 4)) & " " & integer'image(vu'left);
    report d & " " & integer'image(dr.a) & to_string(dr.b);
    report to_string(bs) & " " & integer'image(rs.a) & " " & integer'image(nsv) & " " & cs;
    report integer'image(ww) & " " & tag & " " & ltag & " " & integer'image(lww) & " " & to_string(lc);
    bs <= "1111";
    wait for 1 ns;
    report to_string(bus_s);
    wait;
  end process;
end architecture;
