-- A source that steps three times every 5 ns drives a transport delay of 97 ns and a reject-inertial
-- delay: some 150 transactions wait on the transport driver at once, and every one comes out at its time.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (N : natural := 400);
end entity;

architecture bench of tb is
  signal delayed, glitchy, src : std_logic_vector(7 downto 0) := (others => '0');
  signal tick : boolean := false;
  signal changes : natural := 0;
begin
  delayed <= transport src after 97 ns;
  glitchy <= reject 2 ns inertial src after 3 ns;

  count : process (glitchy)
  begin
    changes <= changes + 1;
  end process;

  process
    variable v : unsigned(7 downto 0) := (others => '0');
    variable seen : natural := 0;
  begin
    for i in 1 to N loop
      v := v + 37;
      src <= std_logic_vector(v), std_logic_vector(v + 1) after 1 ns, std_logic_vector(v + 2) after 4 ns;
      wait on tick for 5 ns;
      if delayed(0) = '1' then seen := seen + 1; end if;
    end loop;
    wait for 200 ns;
    report "seen " & integer'image(seen) & " changes " & integer'image(changes) & " last " & to_hstring(delayed);
    wait;
  end process;
end architecture;
