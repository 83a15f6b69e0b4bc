-- An in port of an unconstrained subtype associated with a whole composite implicit signal takes the
-- bounds of the implicit signal's prefix, also when that prefix is itself an unconstrained port one level
-- up; its values follow the implicit signal from time 0.
library ieee;
use ieee.std_logic_1164.all;
entity stage is
  generic (tag : string);
  port (i : in std_logic_vector; late : out std_logic_vector);
end entity;
architecture a of stage is
begin
  late <= i'delayed(1 ns);
  process (i)
  begin
    report tag & ": i=" & to_string(i) & " i'left=" & integer'image(i'left) & " i'right=" & integer'image(i'right) &
      " at " & time'image(now);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity pair is
  port (a : in std_logic_vector; z : out std_logic_vector);
end entity;
architecture a of pair is
begin
  inner : entity work.stage generic map ("inner") port map (i => a'delayed(2 ns), late => z);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  signal v : std_logic_vector(2 downto 0) := "000";
  signal w : std_logic_vector(1 to 4) := "0000";
  signal late_v : std_logic_vector(2 downto 0);
  signal z : std_logic_vector(1 to 4);
begin
  direct : entity work.stage generic map ("direct") port map (i => v'delayed(1 ns), late => late_v);
  nested : entity work.pair port map (a => w, z => z);
  process
  begin
    wait for 1 ns;
    v <= "101";
    w <= "0110";
    wait for 5 ns;
    report "late_v=" & to_string(late_v) & " z=" & to_string(z) & " z'last_event=" & time'image(z'last_event);
    wait;
  end process;
end architecture;
