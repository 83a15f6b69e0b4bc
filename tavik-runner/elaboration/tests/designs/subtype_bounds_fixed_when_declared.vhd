-- Scalar subtypes declared in a process and a procedure whose bounds read variables and an impure function:
-- the bounds are computed once, where the subtype is declared, and stay so while those variables change
-- (attributes, loops over the subtype, conversions and qualified expressions, a nested procedure's uses).
entity tb is
end entity;

architecture sim of tb is
  procedure window(n : natural) is
    variable lim : integer := n;
    subtype slot_t is integer range -1 to lim;
    variable x : slot_t := 0;
    procedure shrink is
    begin
      lim := 0;
      x := slot_t'high;
    end procedure;
  begin
    shrink;
    report "window(" & integer'image(n) & "): x " & integer'image(x) & " range " & integer'image(slot_t'low)
      & " to " & integer'image(slot_t'high);
  end procedure;
begin
  process
    variable calls : natural := 0;
    impure function depth return integer is
    begin
      calls := calls + 1;
      return 5;
    end function;
    variable lim : integer := depth;
    subtype index_t is integer range 1 to lim;
    subtype inner_t is index_t range 2 to index_t'high - 1;
    type table_t is array (index_t) of integer;
    variable table : table_t := (others => 7);
    variable count, sum : integer := 0;
    variable scale : real := 0.5;
    subtype level_t is real range 0.0 to scale * 4.0;
    variable level : level_t := 1.5;
  begin
    lim := 2;
    scale := 0.1;
    for i in index_t loop
      count := count + 1;
      sum := sum + table(i) * i;
    end loop;
    level := level_t'high;
    report "count " & integer'image(count) & " sum " & integer'image(sum) & " length " & integer'image(table'length)
      & " high " & integer'image(index_t'high) & " inner " & integer'image(inner_t'low) & " to "
      & integer'image(inner_t'high) & " level " & real'image(level);
    report "conversion " & integer'image(index_t(4)) & " qualified " & integer'image(index_t'(5)) & " succ "
      & integer'image(index_t'succ(4)) & " calls " & integer'image(calls);
    window(7);
    window(3);
    wait;
  end process;
end architecture;
