library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

-- A procedure with a signal parameter changes a in the first delta cycle at 0 ns, so a'stable(3 ns)
-- is false until 3 ns, true from 3 ns and false again in the delta cycle of 3 ns in which a changes
-- once more.
architecture bench of tb is
  signal a : std_logic_vector(3 downto 0) := "0000";
  procedure drive(signal s : out std_logic_vector; v : std_logic_vector; t : time) is
  begin
    s <= v;
    wait for t;
  end procedure;
begin
  process
  begin
    drive(a, "1010", 3 ns);
    a <= "0110";
    wait for 4 ns;
    wait;
  end process;

  process
  begin
    wait on a'stable(3 ns);
    report "a'stable(3 ns) " & boolean'image(a'stable(3 ns)) & " a " & to_string(a);
    if now > 6 ns then
      wait;
    end if;
  end process;
end architecture;
