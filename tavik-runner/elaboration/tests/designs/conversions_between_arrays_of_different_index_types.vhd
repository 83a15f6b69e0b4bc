-- Conversions between closely related arrays whose index types differ (NATURAL and an enumeration), aliases
-- of an operator and of overloaded subprograms by signature, and qualified aggregates as port actuals.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package q1 is
  type t is record a : integer; end record;
  function "+"(l, r : t) return t;
  function h(x : integer) return integer;
end package;
package body q1 is
  function "+"(l, r : t) return t is begin return (a => l.a + r.a); end;
  function h(x : integer) return integer is begin return x * 10; end;
end package body;
use work.q1.all;
package q2 is
  alias plus is "+" [t, t return t];
  alias hh is h [integer return integer];
  function h(x : bit) return integer;
end package;
package body q2 is
  function h(x : bit) return integer is begin return bit'pos(x); end;
end package body;
library ieee; use ieee.std_logic_1164.all;
entity sub is port (v : in std_logic_vector(3 downto 0); o : out integer); end;
architecture a of sub is begin
  process (v) begin o <= 0; for i in v'range loop if v(i) = '1' then o <= i; end if; end loop; end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.q1.all; use work.q2.all; use work.q1.all;
entity tb is end;
architecture a of tb is
  type arr1 is array (natural range <>) of std_logic;
  type idx is (i0, i1, i2, i3);
  type arr2 is array (idx range <>) of std_logic;
  signal o : integer;
  function ones(n : natural) return std_logic_vector is
  begin
    return (1 to n => '1');
  end;
  function fill(n : natural; b : std_logic) return std_logic_vector is
    variable r : std_logic_vector(n - 1 downto 0);
  begin
    return (r'range => b);
  end;
  function cat(a : std_logic_vector) return std_logic_vector is
  begin
    return a & (a'range => '0');
  end;
begin
  u : entity work.sub port map (v => std_logic_vector'("0100"), o => o);
  process
    variable x, y : t;
    variable a1 : arr1(0 to 3) := "1010";
    variable a2 : arr2(i0 to i3);
    variable sv : std_logic_vector(7 downto 4);
    variable u : unsigned(3 downto 0);
  begin
    x := (a => 1); y := plus(x, x); y := y + x;
    report integer'image(y.a) & integer'image(hh(2)) & integer'image(h('1')) & integer'image(h(3));
    a2 := arr2(a1);
    report std_logic'image(a2(i0)) & std_logic'image(a2(i1));
    sv := std_logic_vector(a1);
    u := unsigned(a2);
    report to_string(sv) & " " & to_string(u) & " " & to_string(std_logic_vector(arr1(a2)));
    report to_string(ones(3)) & to_string(fill(2, 'Z')) & to_string(cat("10"));
    wait for 1 ns;
    report integer'image(o);
    wait;
  end process;
end;
