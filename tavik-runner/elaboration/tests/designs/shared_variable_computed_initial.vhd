-- Shared variables of scalar types, allowed with relaxed rules, whose initial values are computed at
-- elaboration: from generics, function calls and constants of the instance.
entity counter is
  generic (START : integer);
end;
architecture a of counter is
  function twice(x : integer) return integer is
  begin
    return 2 * x;
  end;
  constant STEP : natural := START mod 3 + 1;
  shared variable count : integer := twice(START) + STEP;
  shared variable limit : real := real(START) / 4.0;
begin
  process
  begin
    report "count " & integer'image(count) & " limit " & real'image(limit);
    count := count + STEP;
    wait for START * 1 ns;
    report "count " & integer'image(count);
    wait;
  end process;
end;

entity tb is
  generic (N : integer := 5);
end;
architecture a of tb is
  shared variable total : integer := N * 10;
begin
  u1 : entity work.counter generic map (START => N);
  u2 : entity work.counter generic map (START => N + 2);
  process
  begin
    report "total " & integer'image(total);
    wait;
  end process;
end;
