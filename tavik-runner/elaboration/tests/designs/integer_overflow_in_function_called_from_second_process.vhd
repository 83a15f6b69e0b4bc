entity tb is end;
architecture a of tb is
  function twice(x : integer) return integer is begin return x * 2; end;
  function divide(a, b : integer) return integer is begin return a / b; end;
begin
  process
    variable x : integer := 2**30;
    variable z : integer := 0;
  begin
    report "twice=" & integer'image(twice(x - 1));
    wait for 1 ns;
    null;
    wait;
  end process;
  process
    variable y : integer := 2**30;
  begin
    wait for 2 ns;
    report "ovf=" & integer'image(twice(y));
    wait;
  end process;
end;
