package ops is
  type cnt is range 0 to 99;
  function "+" (a, b : cnt) return cnt;
  procedure note_it (x : integer);
end package ops;

package body ops is
  function "+" (a, b : cnt) return cnt is
  begin
    return cnt((integer(a) + integer(b)) mod 100);
  end function "+";
  procedure note_it (x : integer) is
    variable local : integer := x;
  begin
    report "note_it " & local'path_name & " | " & local'instance_name & " | " & note_it'simple_name;
  end procedure note_it;
end package body ops;

use work.ops.all;

entity leaf is
  port (i : in bit);
end entity leaf;

architecture a of leaf is
  signal inner : bit;
begin
  process
  begin
    report "leaf " & inner'path_name & " | " & inner'instance_name & " | " & i'instance_name;
    note_it(1);
    wait;
  end process;
end architecture a;

use work.ops.all;

entity tb is
end entity tb;

architecture sim of tb is
  component cell is
    port (i : in bit);
  end component cell;
  for all : cell use entity work.leaf(a);
  signal x : bit;
begin
  u : cell port map (i => x);
  process
  begin
    wait for 1 ns;
    report "ops " & "+" [cnt, cnt return cnt]'simple_name & " " & cnt'simple_name & " " & cnt'path_name & " "
      & cnt'image(cnt'(98) + cnt'(5)) & " " & x'simple_name & " " & u'simple_name;
    wait;
  end process;
end architecture sim;
