entity tb is
  generic (w : integer := 6);
end entity;

architecture sim of tb is
  procedure show(n : integer) is
    variable k : integer range 2 to n := n;
    variable d : integer range n downto -1 := 0;
    variable x : real range 0.5 to real(n) := 1.0;
  begin
    report "k'subtype'low=" & integer'image(k'subtype'low) & " high=" & integer'image(k'subtype'high)
      & " left=" & integer'image(k'subtype'left) & " right=" & integer'image(k'subtype'right);
    report "d'subtype'low=" & integer'image(d'subtype'low) & " high=" & integer'image(d'subtype'high)
      & " left=" & integer'image(d'subtype'left) & " right=" & integer'image(d'subtype'right);
    report "x'subtype'high=" & real'image(x'subtype'high);
    for j in k'subtype'low to k'subtype'low + 1 loop
      report "loop " & integer'image(j);
    end loop;
  end procedure;
  procedure outer(n : integer) is
    variable k : integer range 0 to n := 1;
    procedure inner is
    begin
      report "inner k'subtype'high=" & integer'image(k'subtype'high) & " n'subtype'low="
        & integer'image(n'subtype'low);
    end procedure;
  begin
    inner;
  end procedure;
begin
  process
    variable v : integer range 1 to w := 3;
  begin
    show(7);
    show(9);
    outer(4);
    report "v'subtype'high=" & integer'image(v'subtype'high) & " low=" & integer'image(v'subtype'low);
    wait;
  end process;
end architecture;
