package counter_gp is
  generic (start : integer; step : integer := 1);
  function nth (n : natural) return integer;
  constant first : integer := start;
end package;
package body counter_gp is
  function nth (n : natural) return integer is begin return start + n * step; end function;
end package body;

package holder is
  package c10 is new work.counter_gp generic map (start => 10);
  function sum3 return integer;
end package;
package body holder is
  package c100 is new work.counter_gp generic map (start => 100, step => 5);
  function sum3 return integer is begin return c10.nth(3) + c100.nth(3); end function;
end package body;

entity tb is end entity;
architecture a of tb is
  function from_sub (k : integer) return integer is
    package cs is new work.counter_gp generic map (start => k, step => -1);
  begin
    return cs.nth(4);
  end function;
begin
  process
    package cp is new work.counter_gp generic map (start => 7, step => 3);
    variable s : integer;
  begin
    s := work.holder.sum3;
    report "holder " & integer'image(s);
    report "process " & integer'image(cp.nth(2)) & " first " & integer'image(cp.first);
    report "sub " & integer'image(from_sub(50)) & " " & integer'image(from_sub(1));
    assert s = 128 and cp.nth(2) = 13 and from_sub(50) = 46 and from_sub(1) = -3 severity failure;
    assert work.holder.c10.first = 10 severity failure;
    wait;
  end process;
end architecture;
