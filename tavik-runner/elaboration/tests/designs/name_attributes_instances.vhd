-- 'PATH_NAME and 'INSTANCE_NAME of names in copies made for instances: further instances of a generic
-- package at library level and in an architecture, and an instance of a generic subprogram whose body lies
-- in a package body.
package gp is
  generic (n : integer);
  constant k : integer := n;
  function name_of_k return string;
end package;

package body gp is
  function name_of_k return string is
  begin
    return k'path_name;
  end function;
end package body;

package first is new work.gp generic map (n => 1);
package second is new work.gp generic map (n => 2);

package ops is
  function describe generic (type t) parameter (x : t) return string;
end package;

package body ops is
  function describe generic (type t) parameter (x : t) return string is
    variable v : integer;
  begin
    return v'path_name & " " & x'path_name & " " & v'instance_name;
  end function;
end package body;

entity tb is
end entity;

architecture a of tb is
  package local_a is new work.gp generic map (n => 3);
  package local_b is new work.gp generic map (n => 4);
  function describe_int is new work.ops.describe generic map (t => integer);
begin
  process
    function describe_bit is new work.ops.describe generic map (t => bit);
  begin
    report work.first.k'path_name & " " & work.second.k'path_name & " " & work.second.k'instance_name;
    report local_a.k'path_name & " " & local_b.k'path_name & " " & local_b.k'instance_name;
    report work.second.name_of_k & " " & local_b.name_of_k;
    report describe_int(1);
    report describe_bit('1');
    wait;
  end process;
end architecture;
