-- A generic of an array of unconstrained arrays with a default aggregate, and a signal of the 'subtype of an unconstrained port, in two instances.
library ieee;
use ieee.std_logic_1164.all;
package p is
  type mem_t is array (natural range <>) of std_logic_vector;
end package;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity pick is
  generic (dflt : mem_t := (x"a", x"b"); sel : natural := 1);
  port (i : in mem_t; o : out std_logic_vector);
end entity;
architecture a of pick is
  signal hold : i'subtype;
begin
  hold <= i;
  o <= hold(sel) xor dflt(sel mod dflt'length);
  process
  begin
    report "hold " & integer'image(hold'length) & "x" & integer'image(hold'element'length)
      & " o " & integer'image(o'length) & " dflt " & integer'image(dflt'length);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  signal src : mem_t(0 to 2)(3 downto 0) := ("0001", "0010", "0100");
  signal r1, r2 : std_logic_vector(3 downto 0);
begin
  u1 : entity work.pick port map (i => src, o => r1);
  u2 : entity work.pick generic map (dflt => (0 => x"f"), sel => 2) port map (i => src, o => r2);
  process
  begin
    wait for 1 ns;
    report "r1 " & to_string(r1) & " r2 " & to_string(r2);
    wait;
  end process;
end architecture;
