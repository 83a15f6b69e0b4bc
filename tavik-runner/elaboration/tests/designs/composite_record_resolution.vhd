-- Records and arrays of resolved elements driven by several processes: each std_logic leaf is resolved on
-- its own, unresolved fields are driven by one process each.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type handshake is record
    valid : std_logic;
    data : std_logic_vector(3 downto 0);
    tag : natural;
  end record;
  type lanes is array (0 to 1) of std_logic_vector(1 downto 0);

  signal h : handshake := (valid => 'Z', data => (others => 'Z'), tag => 0);
  signal l : lanes := (others => "ZZ");
begin
  h.valid <= '1', 'Z' after 2 ns;
  h.data <= "ZZ01";

  producer : process
  begin
    h.data <= "10ZZ";
    h.tag <= 4;
    l <= ("1Z", "ZZ");
    wait for 1 ns;
    h.valid <= '0';
    l(1) <= "0Z";
    wait;
  end process;

  other : process
  begin
    l <= ("Z0", "ZZ");
    wait for 1 ns;
    l(1)(0) <= '1';
    wait;
  end process;

  check : process
  begin
    wait for 0 ns;
    report "valid = " & std_logic'image(h.valid) & " data = " & to_string(h.data) & " tag = "
      & integer'image(h.tag) & " l = " & to_string(l(0)) & " " & to_string(l(1));
    wait for 1 ns;
    wait for 0 ns;
    report "valid = " & std_logic'image(h.valid) & " l = " & to_string(l(0)) & " " & to_string(l(1));
    wait for 2 ns;
    report "valid = " & std_logic'image(h.valid);
    wait;
  end process;
end architecture;
