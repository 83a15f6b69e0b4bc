-- Null transactions of guarded signals of two-dimensional arrays and of arrays of them: each process's
-- drivers of every element disconnect, and the resolved value comes from the other process alone.
entity tb is
end entity tb;

architecture sim of tb is
  function wired_or(v : bit_vector) return bit is
    variable r : bit := '0';
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function wired_or;
  subtype wbit is wired_or bit;
  type grid is array (0 to 1, 0 to 2) of wbit;
  type grids is array (0 to 1) of grid;
  signal g : grid bus;
  signal gs : grids bus;
  function image(x : grid) return string is
    variable s : string(1 to 7);
    variable k : positive := 1;
  begin
    for i in 0 to 1 loop
      for j in 0 to 2 loop
        s(k) := bit'image(x(i, j))(2);
        k := k + 1;
      end loop;
      if i = 0 then
        s(k) := '/';
        k := k + 1;
      end if;
    end loop;
    return s;
  end function image;
begin
  p1 : process
  begin
    g <= ("101", "010");
    gs <= (("100", "001"), ("111", "000"));
    wait for 1 ns;
    g <= null;
    gs(1) <= null after 1 ns;
    wait for 3 ns;
    g <= ("001", "001");
    gs <= null;
    wait;
  end process;
  p2 : process
  begin
    g <= ("110", "000");
    gs <= (("010", "010"), ("000", "001"));
    wait;
  end process;
  mon : process
  begin
    for t in 0 to 5 loop
      wait for 500 ps;
      report "g=" & image(g) & " gs0=" & image(gs(0)) & " gs1=" & image(gs(1));
      wait for 500 ps;
    end loop;
    wait;
  end process;
end architecture sim;
