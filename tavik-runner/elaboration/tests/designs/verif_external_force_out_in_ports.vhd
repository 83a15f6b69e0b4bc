library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cnt_pkg is
  type counter_pt is protected
    procedure incr(by : natural := 1);
    impure function value return natural;
  end protected;
  procedure bump(variable c : inout counter_pt; n : natural);
  type pair_t is record
    a : std_logic;
    b : unsigned(3 downto 0);
  end record;
end package;
package body cnt_pkg is
  type counter_pt is protected body
    variable v : natural := 0;
    procedure incr(by : natural := 1) is begin v := v + by; end procedure;
    impure function value return natural is begin return v; end function;
  end protected body;
  procedure bump(variable c : inout counter_pt; n : natural) is
  begin
    for i in 1 to n loop
      c.incr;
    end loop;
    c.incr(by => 100);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity dut is
  port (i : in std_logic; o : out std_logic; v : out unsigned(3 downto 0));
end entity;
architecture a of dut is
begin
  o <= not i;
  v <= "0101";
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cnt_pkg.all;
entity tb is end entity;
architecture sim of tb is
  shared variable c : counter_pt;
  signal i, o : std_logic := '0';
  signal v : unsigned(3 downto 0);
  signal p : pair_t := ('0', "0000");

  procedure wait_field(signal s : in std_logic; name : string) is
  begin
    wait until s = '1';
    report name & " rose at " & time'image(now);
  end procedure;
begin
  u : entity work.dut port map (i => i, o => o, v => v);
  w : process
  begin
    wait_field(p.a, "p.a");
    report "p last_value " & std_logic'image(p'last_value.a) & " " & to_string(p'last_value.b) & " now " & to_string(p.b);
    wait;
  end process;
  process
  begin
    bump(c, 3);
    report "counter " & integer'image(c.value);
    wait for 1 ns;
    p.b <= "0011";
    wait for 1 ns;
    p <= ('1', "1100");
    wait for 1 ns;
    report "o=" & std_logic'image(o) & " v=" & to_string(v);
    <<signal .tb.u.o : std_logic>> <= force out '0';
    <<signal .tb.u.v : unsigned(3 downto 0)>> <= force out "1111";
    wait for 1 ns;
    report "forced out: o=" & std_logic'image(o) & " v=" & to_string(v) & " inside " & std_logic'image(<<signal .tb.u.o : std_logic>>);
    <<signal .tb.u.o : std_logic>> <= release out;
    <<signal .tb.u.i : std_logic>> <= force in '1';
    wait for 1 ns;
    report "forced in: o=" & std_logic'image(o) & " tb i=" & std_logic'image(i) & " v=" & to_string(v);
    <<signal .tb.u.i : std_logic>> <= release in;
    <<signal .tb.u.v : unsigned(3 downto 0)>> <= release out;
    wait for 1 ns;
    report "released: o=" & std_logic'image(o) & " v=" & to_string(v);
    wait;
  end process;
end architecture;
