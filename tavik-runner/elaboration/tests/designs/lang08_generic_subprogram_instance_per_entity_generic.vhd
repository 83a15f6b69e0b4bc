package gp is
  function apply_n generic (function op(x : integer) return integer; N : positive) parameter (x : integer) return integer;
end package;
package body gp is
  function apply_n generic (function op(x : integer) return integer; N : positive) parameter (x : integer) return integer is
    variable r : integer := x;
  begin
    for i in 1 to N loop r := op(r); end loop;
    return r;
  end function;
end package body;

entity leaf is
  generic (function step(x : integer) return integer; K : positive; START : integer);
end entity;
architecture a of leaf is
  function run is new work.gp.apply_n generic map (op => step, N => K);
  package inner is
    function run2(x : integer) return integer;
  end package inner;
  package body inner is
    function run2(x : integer) return integer is begin return run(x) * 10; end function;
  end package body inner;
begin
  process begin
    report "leaf " & integer'image(run(START)) & " " & integer'image(inner.run2(START));
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture sim of tb is
  function inc(x : integer) return integer is begin return x + 1; end function;
  function dbl(x : integer) return integer is begin return x * 2; end function;
begin
  u1: entity work.leaf generic map (step => inc, K => 3, START => 1);
  u2: entity work.leaf generic map (step => dbl, K => 4, START => 1);
  u3: entity work.leaf generic map (step => inc, K => 1, START => 100);
end architecture;
