-- A recursion deeper than native code's share of the machine stack completes, and one that never ends
-- overflows the call stack with the interpreter's error, located at the function.
entity tb is
end entity;

architecture sim of tb is
  function chain(depth : natural; acc : integer) return integer is
  begin
    if depth = 0 then
      return acc;
    end if;
    return chain(depth - 1, (acc * 3 + depth) mod 1000003);
  end function;

  function endless(n : integer) return integer is
  begin
    return endless(n + 1) + 1;
  end function;
begin
  main : process
    variable total : integer := 0;
  begin
    for round in 1 to 3 loop
      total := total + chain(300000 * round, round);
      report "round " & integer'image(round) & ": " & integer'image(total);
      wait for 1 ns;
    end loop;
    report "endless: " & integer'image(endless(0));
    wait;
  end process;
end architecture;
