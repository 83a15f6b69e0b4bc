-- An element, a slice or a record field of an implicit signal is a static signal name: as the actual of
-- an in port it is associated as a signal, so the port reads the implicit signal's values from time 0 and
-- in the same cycle, with no anonymous signal a delta behind (an unconstrained formal takes the slice's
-- bounds).
library ieee;
use ieee.std_logic_1164.all;
entity watcher is
  port (hi : in std_logic_vector(3 downto 0); lsb : in std_logic; whole : in std_logic_vector(7 downto 0);
        mid : in std_logic_vector; field : in std_logic_vector(7 downto 0); count : in integer);
end entity;
architecture a of watcher is
begin
  process (hi, lsb, whole, mid, field, count)
  begin
    report "hi=" & to_string(hi) & " lsb=" & std_logic'image(lsb) & " whole=" & to_hstring(whole) & " mid=" &
      to_string(mid) & " mid'left=" & integer'image(mid'left) & " field=" & to_hstring(field) & " count=" &
      integer'image(count) & " at " & time'image(now);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  type pair is record
    count : integer;
    bits : std_logic_vector(7 downto 0);
  end record;
  type pairs is array (1 to 2) of pair;
  signal v : std_logic_vector(7 downto 0) := x"3C";
  signal p : pair := (3, x"0F");
  signal ps : pairs := (others => (1, x"11"));
begin
  u : entity work.watcher
    port map (hi => v'delayed(1 ns)(7 downto 4), lsb => v'delayed(0 ns)(2), whole => v'delayed(1 ns),
              mid => v'delayed(1 ns)(6 downto 3), field => p'delayed(1 ns).bits, count => ps'delayed(2 ns)(2).count);
  process
  begin
    wait for 1 ns;
    v <= x"C3";
    p <= (4, x"F0");
    ps(2).count <= 9;
    wait;
  end process;
end architecture;
