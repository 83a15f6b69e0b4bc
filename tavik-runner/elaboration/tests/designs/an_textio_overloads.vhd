-- Overloads that differ by the class and type of a parameter, aliases of TO_STRING and TO_HSTRING, an
-- impure function returning a line, JUSTIFY, HREAD, OREAD and READ from a line, and the ranges of an
-- unconstrained generic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package util_pkg is
  procedure drive(signal s : out std_logic_vector; constant v : in natural);
  procedure drive(variable s : out unsigned; constant v : in natural);
  procedure show(constant msg : in string);
  procedure show(variable l : inout line);
  impure function new_line(s : string) return line;
  function width_of(v : std_logic_vector) return natural;
  alias slv_str is to_string [std_logic_vector return string];
  alias uns_str is to_hstring [unsigned return string];

end package;
package body util_pkg is
  procedure drive(signal s : out std_logic_vector; constant v : in natural) is
  begin
    s <= std_logic_vector(to_unsigned(v, s'length));
  end procedure;
  procedure drive(variable s : out unsigned; constant v : in natural) is
  begin
    s := to_unsigned(v, s'length);
  end procedure;
  procedure show(constant msg : in string) is
    variable l : line;
  begin
    write(l, msg);
    writeline(output, l);
  end procedure;
  procedure show(variable l : inout line) is
  begin
    writeline(output, l);
  end procedure;
  impure function new_line(s : string) return line is
    variable l : line := new string'(s);
  begin
    return l;
  end function;
  function width_of(v : std_logic_vector) return natural is
  begin
    return v'length;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.util_pkg.all;

entity dut is
  generic (INIT : std_logic_vector; DEPTH : positive := 2);
  port (clk : in std_logic; q : out std_logic_vector(INIT'range));
end entity;

architecture rtl of dut is
  type regs_t is array (1 to DEPTH) of std_logic_vector(INIT'range);
  signal regs : regs_t := (others => INIT);
  signal internal : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      regs <= regs(2 to DEPTH) & (regs(1) rol 1) when DEPTH > 1 else (1 => regs(1) rol 1);
      internal <= not internal;
    end if;
  end process;
  q <= regs(1);
  gen : for i in INIT'reverse_range generate
    first : if i = INIT'right generate
      process begin
        report "generate right " & integer'image(i) & " range " & integer'image(INIT'left) & " " & integer'image(INIT'right);
        wait;
      end process;
    end generate;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use std.env.all;
use work.util_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal q : std_logic_vector(11 downto 4);
  signal bus_s : std_logic_vector(3 downto 0);
  constant PERIOD : time := 10 ns;
begin
  clk <= not clk after PERIOD / 2 when now < 60 ns;
  u_dut : entity work.dut generic map (INIT => x"81", DEPTH => 3) port map (clk => clk, q => q);

  process
    variable v : std_logic_vector(7 downto 0);
    variable vu : unsigned(7 downto 0);
    variable l : line;
    variable justified : line;
    variable bv : boolean_vector(0 to 2) := (true, false, true);
    variable rv : real_vector(1 to 2) := (1.25, -0.5);
    variable tv : time_vector(0 to 1) := (1 ns, 2 us);
    variable good : boolean;
    variable rd : std_logic_vector(7 downto 0);
    variable n : integer;
    variable r314 : real := 3.14159;
  begin
    drive(bus_s, 9);
    drive(vu, 200);
    v := std_logic_vector(vu);
    wait for 1 ns;
    show("bus " & slv_str(bus_s) & " v " & uns_str(unsigned(v)) & " width " & integer'image(width_of(v)));
    l := new_line("line:");
    write(l, string'(" ["));
    write(l, justify("ab", right, 6));
    write(l, string'("]["));
    write(l, justify("cd", left, 4));
    write(l, string'("]"));
    show(l);
    show("real " & to_string(r314, 3) & " time " & to_string(1500 ns, us));
    show("vectors " & boolean'image(bv(2)) & " " & to_string(rv(1)) & " " & to_string(tv(1)));
    show("match " & to_string(std_ulogic'('1') ?= '1') & " " & to_string(unsigned'("10") ?/= "1-"));
    if ?? ('1' and q(4)) then
      show("q4 high");
    end if;
    l := new string'("A5 377 10100101 -42");
    hread(l, rd, good);
    show("hread " & to_string(rd) & " " & boolean'image(good));
    oread(l, rd(5 downto 0), good);
    show("oread " & to_string(rd) & " " & boolean'image(good));
    read(l, rd);
    read(l, n);
    show("read " & to_hstring(rd) & " " & integer'image(n) & " rest " & integer'image(l'length));
    deallocate(l);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    show("q " & to_hstring(q) & " at " & time'image(now));
    wait for 100 ns;
    show("end q " & to_hstring(q) & " " & q'path_name & " " & clk'instance_name);
    stop(0);
    wait;
  end process;
end architecture;
