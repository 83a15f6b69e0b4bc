-- A function that calls itself without end exhausts the call stack: the run ends with an error located at
-- the function, after the calls that return have run.
entity tb is
end entity;

architecture sim of tb is
  function depth(n : natural) return natural is
  begin
    if n = 0 then
      return 0;
    end if;
    return 1 + depth(n - 1);
  end function;

  function forever(n : integer) return integer is
  begin
    return forever(n + 1);
  end function;

begin
  process
  begin
    report "depth " & integer'image(depth(10000));
    wait for 1 ns;
    report "result " & integer'image(forever(0));
    wait;
  end process;
end architecture;
