entity tb is
  generic (depth : positive := 4);
end entity tb;

architecture sim of tb is
  subtype index_t is integer range 0 to depth - 1;
  -- Parameters and results of a subtype whose range depends on a generic.
  function next_index(i : index_t) return index_t is
  begin
    if i = index_t'high then
      return 0;
    end if;
    return i + 1;
  end function;
  procedure bump(variable i : inout index_t; variable count : out natural; variable last : out index_t) is
  begin
    i := next_index(i);
    count := i * 10;
  end procedure;
  function wrap(i : integer) return index_t is
  begin
    return i;
  end function;
begin
  process
    variable i : index_t := 0;
    variable n : natural;
    variable last : index_t := 2;
  begin
    for k in 1 to 6 loop
      bump(i, n, last);
    end loop;
    report "i " & integer'image(i) & " n " & integer'image(n) & " last " & integer'image(last);
    i := wrap(depth - 1);
    report "wrapped " & integer'image(i);
    i := wrap(depth);
    report "not reached";
    wait;
  end process;
end architecture sim;
