-- Ports of an array of arrays and of a record of unconstrained fields associated element by element; 'event, 'last_value and 'stable of their parts.
library ieee;
use ieee.std_logic_1164.all;
package p is
  type mem_t is array (natural range <>) of std_logic_vector;
  type pkt is record
    data : std_logic_vector;
    ok   : boolean;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity sink is
  port (i : in mem_t(0 to 1)(3 downto 0); r : in pkt; seen : out natural);
end entity;
architecture a of sink is
begin
  process (i, r)
    variable n : natural := 0;
  begin
    n := n + 1;
    seen <= n;
    report "i " & to_string(i(0)) & to_string(i(1)) & " r " & to_string(r.data) & " " & boolean'image(r.ok)
      & " ev " & boolean'image(i(1)'event) & " last " & to_string(i'last_value(1));
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  signal a, b : std_logic_vector(3 downto 0) := "0000";
  signal d : std_logic_vector(1 downto 0) := "10";
  signal f : boolean := true;
  signal seen : natural;
begin
  u : entity work.sink port map (i(0) => a, i(1) => b, r.data => d, r.ok => f, seen => seen);
  process
  begin
    wait for 1 ns;
    b <= "1111";
    wait for 1 ns;
    a <= "0101"; f <= false;
    wait for 1 ns;
    report "seen " & integer'image(seen) & " b'stable " & boolean'image(b'stable(1 ns));
    wait;
  end process;
end architecture;
