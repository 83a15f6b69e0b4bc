-- Names printed from generic package instances: a library instance, instances declared in an architecture
-- and a process, and one instance declared in an entity instantiated twice; names written in the package
-- and its body give the generic package's path in every instance, names written outside follow the instance.
package generic_pkg is
  generic (n : natural);
  constant twice : natural := 2 * n;
  function where return string;
end package;

package body generic_pkg is
  function where return string is
    variable v : natural := n;
  begin
    return n'path_name & " " & twice'path_name & " " & v'path_name & " " & where'path_name;
  end function;
end package body;

package four is new work.generic_pkg generic map (n => 4);

package tally_pkg is
  generic (start : natural);
  signal hits : natural := start;
  impure function describe return string;
end package;

package body tally_pkg is
  impure function describe return string is
    constant k : natural := start + 1;
  begin
    return k'path_name & " " & start'path_name & " " & start'instance_name & " " & hits'path_name & " " & hits'instance_name;
  end function;
end package body;

entity unit is
  generic (id : natural);
end entity;

architecture rtl of unit is
  package tally is new work.tally_pkg generic map (start => id);
begin
  process
  begin
    report "unit " & integer'image(id) & " " & tally.describe;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture bench of tb is
  package local_two is new work.generic_pkg generic map (n => 2);
begin
  u1 : entity work.unit generic map (id => 1);
  u2 : entity work.unit generic map (id => 2);

  process
    package inner_one is new work.generic_pkg generic map (n => 1);
  begin
    report "four " & work.four.where;
    report "two " & local_two.where;
    report "two " & local_two.twice'path_name & " " & local_two.twice'instance_name;
    report "one " & inner_one.where;
    wait;
  end process;
end architecture;
