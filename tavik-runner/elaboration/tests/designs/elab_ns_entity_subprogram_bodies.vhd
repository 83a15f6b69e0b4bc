-- Subprograms declared in an entity and completed by bodies in its architecture, which forms one declarative
-- region with it: a function read by a concurrent assignment and both called from a process of a block.
entity tb is
  function twice(x : integer) return integer;
  procedure show(s : string; v : integer);
end entity;

architecture sim of tb is
  signal a : integer := 4;
  signal b : integer;
  function twice(x : integer) return integer is
  begin
    return 2 * x;
  end function;
  procedure show(s : string; v : integer) is
  begin
    report s & integer'image(v);
  end procedure;
begin
  b <= twice(a);
  blk : block
  begin
    process
    begin
      wait for 1 ns;
      show("b = ", b);
      show("twice 21 = ", twice(21));
      a <= 10;
      wait for 1 ns;
      show("b = ", b);
      wait;
    end process;
  end block;
end architecture;
