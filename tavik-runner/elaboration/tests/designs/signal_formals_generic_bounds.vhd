-- Signal formals of arrays whose bounds depend on a generic: the procedure drives and reads the actual
-- through the formal's own bounds, also when the actual has other bounds of the same length.
library ieee;
use ieee.std_logic_1164.all;

entity sub is
  generic (n : positive := 4);
end entity;

architecture a of sub is
  signal d : std_logic_vector(n - 1 downto 0) := (others => '0');
  signal up : std_logic_vector(0 to n - 1) := (others => '0');
  signal only : std_logic := '0';

  procedure drive(signal s : out std_logic_vector(n - 1 downto 0); v : std_logic_vector(n - 1 downto 0)) is
  begin
    s <= v;
  end procedure;

  procedure set_low(signal s : inout std_logic_vector(n - 1 downto 0)) is
  begin
    s(0) <= '1';
    report "low " & std_logic'image(s(0)) & " left " & integer'image(s'left) & " " & to_string(s);
  end procedure;

  procedure watch(signal s : in std_logic_vector(n - 1 downto 0)) is
  begin
    wait on s;
    report "changed " & to_string(s) & " s(0)=" & std_logic'image(s(0)) & " " &
           boolean'image(s'event);
  end procedure;

  procedure pulse(signal s : out std_logic) is
  begin
    s <= '1', '0' after 1 ns;
  end procedure;
begin
  process
  begin
    drive(d, (0 => '1', others => '0'));
    wait for 2 ns;
    set_low(up);
    wait for 1 ns;
    report "up " & to_string(up);
    pulse(only);
    wait;
  end process;

  process
  begin
    watch(d);
    watch(up);
    wait;
  end process;

  process (only)
  begin
    report "only " & std_logic'image(only);
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  u : entity work.sub generic map (n => 3);
end architecture;
