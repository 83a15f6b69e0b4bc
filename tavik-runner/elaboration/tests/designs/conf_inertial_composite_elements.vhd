entity tb is
end entity tb;

architecture sim of tb is
  signal v : bit_vector(0 to 2) := "000";
  type pair is record
    a, b : integer;
  end record;
  signal p : pair := (0, 0);
  function str (x : bit_vector) return string is
    variable s : string(1 to x'length);
    variable k : positive := 1;
  begin
    for i in x'range loop
      s(k) := bit'image(x(i))(2);
      k := k + 1;
    end loop;
    return s;
  end function str;
begin
  process
  begin
    v <= "110" after 5 ns;
    p <= (1, 2) after 5 ns;
    wait for 2 ns;
    v <= "011" after 5 ns;
    p <= reject 1 ns inertial (1, 3) after 5 ns;
    wait for 1 ns;
    v <= transport "111" after 1 ns;
    wait;
  end process;
  process (v, p)
  begin
    report "t " & time'image(now) & " v " & str(v) & " p " & integer'image(p.a) & " " & integer'image(p.b);
  end process;
end architecture sim;
