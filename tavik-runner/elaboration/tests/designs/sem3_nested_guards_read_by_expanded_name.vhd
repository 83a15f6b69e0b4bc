-- Nested guards: the inner guard expression reads the outer GUARD by an expanded name, and an inner
-- process reads both GUARDs and an implicit signal of the outer one.
entity tb is end;
architecture a of tb is
  signal x, y : integer := 0;
  function sum(v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop; return s;
  end;
  subtype rint is sum integer;
  signal q : rint bus := 0;
begin
  outer : block (x > 0) begin
    inner : block (outer.guard and y > 0) begin
      q <= guarded x + y;
      process (guard, outer.guard, outer.guard'delayed(1 ns)) begin
        report "inner guard=" & boolean'image(guard) & " outer=" & boolean'image(outer.guard)
          & " outer delayed=" & boolean'image(outer.guard'delayed(1 ns));
      end process;
    end block;
  end block;
  process begin
    y <= 1; wait for 2 ns;
    x <= 3; wait for 2 ns;
    y <= 0; wait for 2 ns;
    x <= 0; y <= 2; wait for 2 ns;
    report "end q=" & integer'image(q);
    wait;
  end process;
  process (q) begin report "q=" & integer'image(q); end process;
end;
