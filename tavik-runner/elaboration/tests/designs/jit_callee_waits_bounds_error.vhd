-- A run error inside a procedure after it waited: an index out of bounds, located in the procedure.
entity tb is end;
architecture sim of tb is
  signal s : integer := 0;
  type arr is array (0 to 3) of integer;
  procedure step(signal x : inout integer; variable a : inout arr; k : integer) is
  begin
    x <= x + 1;
    wait for 1 ns;
    a(k) := x;
  end procedure;
begin
  process
    variable a : arr := (others => 0);
  begin
    for k in 0 to 5 loop
      step(s, a, k);
      report "stored " & integer'image(a(k));
    end loop;
    wait;
  end process;
end;
