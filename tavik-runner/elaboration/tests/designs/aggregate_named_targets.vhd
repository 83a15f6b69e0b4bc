-- Aggregate targets with named associations: record fields by name in any order, array elements by
-- index, the index range running in the direction of the index subtype.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type status_t is record
    code : unsigned(3 downto 0);
    ok : boolean;
    flag : std_logic;
  end record;
  function check(x : unsigned(3 downto 0)) return status_t is
  begin
    return (code => x + 1, ok => x < 8, flag => x(0));
  end function;
  signal code : unsigned(3 downto 0);
  signal ok : boolean;
  signal flag, a, b : std_logic;
  signal v : std_logic_vector(1 downto 0) := "10";
begin
  (flag => flag, code => code, ok => ok) <= check("0101");
  (1 => a, 0 => b) <= v;
  process
    variable c : unsigned(3 downto 0);
    variable o : boolean;
    variable f, x, y, z : std_logic;
  begin
    (ok => o, flag => f, code => c) := check("1010");
    report "c=" & to_string(c) & " o=" & boolean'image(o) & " f=" & std_logic'image(f);
    (2 => z, 0 => x, 1 => y) := std_logic_vector'("10U");
    report "x=" & std_logic'image(x) & " y=" & std_logic'image(y) & " z=" & std_logic'image(z);
    wait for 1 ns;
    report "code=" & to_string(code) & " ok=" & boolean'image(ok) & " flag=" & std_logic'image(flag);
    report "a=" & std_logic'image(a) & " b=" & std_logic'image(b);
    v <= "01";
    wait for 1 ns;
    report "a=" & std_logic'image(a) & " b=" & std_logic'image(b);
    wait;
  end process;
end;
