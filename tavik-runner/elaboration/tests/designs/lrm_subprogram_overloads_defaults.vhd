entity tb is
end entity tb;

architecture sim of tb is
  type color is (red, green, blue);
  type fruit is (apple, orange, red);

  function describe(x : integer) return string is
  begin
    return "int";
  end function;
  function describe(x : real) return string is
  begin
    return "real";
  end function;
  function describe(x : color) return string is
  begin
    return "color";
  end function;
  function describe(x : fruit) return string is
  begin
    return "fruit";
  end function;
  function describe(x : string; times : positive := 1) return string is
  begin
    if times = 1 then
      return "string";
    end if;
    return "string" & describe(x, times - 1);
  end function;

  procedure bump(variable v : inout integer; by : in integer := 1; twice : boolean := false) is
  begin
    v := v + by;
    if twice then
      v := v + by;
    end if;
  end procedure;

  function sum(a : integer; b : integer := 10; c : integer := 100) return integer is
  begin
    return a + b + c;
  end function;

  function "+"(l : color; r : integer) return color is
  begin
    return color'val((color'pos(l) + r) mod 3);
  end function;

  function "and"(l, r : color) return color is
  begin
    return color'val(minimum(color'pos(l), color'pos(r)));
  end function;

  function fact(n : natural) return natural is
  begin
    if n <= 1 then
      return 1;
    end if;
    return n * fact(n - 1);
  end function;

  function reversed(v : bit_vector) return bit_vector is
    variable r : bit_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

begin
  process
    variable n : integer := 0;
    variable c : color := blue;
    variable r : bit_vector(3 downto 0);
    variable counter : natural := 0;
    impure function next_id return natural is
    begin
      counter := counter + 1;
      return counter;
    end function;
  begin
    assert describe(1) = "int" and describe(1.0) = "real" and describe(green) = "color";
    assert describe(apple) = "fruit" and describe(color'(red)) = "color" and describe(fruit'(red)) = "fruit";
    assert describe("x") = "string" and describe("x", 3) = "stringstringstring";
    assert describe(x => 2.5) = "real" and describe(times => 2, x => "y") = "stringstring";
    bump(n);
    bump(n, 5);
    bump(n, twice => true);
    bump(by => 3, v => n, twice => true);
    assert n = 1 + 5 + 2 + 6 report "n = " & integer'image(n);
    assert sum(1) = 111 and sum(1, 2) = 103 and sum(1, c => 0) = 11 and sum(c => 1, b => 1, a => 1) = 3;
    assert (c + 1) = red and (green + 4) = blue and "+"(red, 2) = blue;
    assert (blue and green) = green and "and"(red, blue) = red;
    assert fact(10) = 3628800 and fact(0) = 1;
    r := reversed("1100");
    assert r = "0011" and not r'ascending;
    assert next_id = 1 and next_id = 2 and next_id + next_id = 7;
    report "overloads n=" & integer'image(n) & " " & color'image(c + 2) & " " & describe(red and blue) & " " & integer'image(sum(5, 5)) & " " & integer'image(counter);
    report "done";
    wait;
  end process;
end architecture sim;
