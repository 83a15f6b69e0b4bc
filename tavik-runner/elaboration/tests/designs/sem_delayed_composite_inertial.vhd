-- Inertial assignments to composite signals preempt element by element; 'DELAYED(T) of an array keeps
-- events one after another that are closer than T, and so does a copy of it made by a concurrent
-- assignment.
entity tb is end;
architecture a of tb is
  type arr is array (0 to 2) of integer;
  type rec is record a : integer; b : arr; end record;
  signal v : arr := (0, 0, 0);
  signal r : rec := (0, (0, 0, 0));
  signal d : arr;
begin
  stim : process begin
    v <= (1, 2, 3) after 5 ns;
    r <= (1, (2, 3, 4)) after 5 ns;
    wait for 1 ns;
    -- elements 0 and 2 keep their pending values; element 1 is replaced
    v <= (1, 9, 3) after 5 ns;
    r <= (1, (2, 7, 4)) after 5 ns;
    wait for 1 ns;
    v <= reject 1 ns inertial (5, 9, 3) after 6 ns;
    wait for 10 ns;
    v(0 to 1) <= (7, 8) after 1 ns, (9, 10) after 2 ns;
    wait for 500 ps;
    -- removes both pending transactions of element 1
    v(1) <= 11 after 1 ns;
    wait for 5 ns;
    report "d=" & integer'image(d(0)) & "," & integer'image(d(1)) & "," & integer'image(d(2)) &
           " v(1)'delayed(3 ns)=" & integer'image(v(1)'delayed(3 ns));
    wait;
  end process;
  d <= v'delayed(1 ns);
  mon : process(v, r) begin
    report "v=" & integer'image(v(0)) & "," & integer'image(v(1)) & "," & integer'image(v(2)) & " r=" &
           integer'image(r.a) & ";" & integer'image(r.b(0)) & "," & integer'image(r.b(1)) & "," &
           integer'image(r.b(2));
  end process;
  mon_d : process(d) begin
    report "d=" & integer'image(d(0)) & "," & integer'image(d(1)) & "," & integer'image(d(2));
  end process;
  mon_v1 : process(v(1)'transaction) begin
    report "v(1) transaction, v(1)=" & integer'image(v(1));
  end process;
end;
