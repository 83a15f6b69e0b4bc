entity tb is
end entity tb;

architecture sim of tb is
  subtype byte_down is bit_vector(7 downto 0);
  type int_arr is array (integer range <>) of integer;
  type color is (red, green, blue);
  type by_color is array (color range <>) of integer;

  function lft(v : int_arr) return integer is
  begin
    return v'left;
  end function;
  function rgt(v : int_arr) return integer is
  begin
    return v'right;
  end function;
  function at(v : int_arr; i : integer) return integer is
  begin
    return v(i);
  end function;
  function lft(v : by_color) return color is
  begin
    return v'left;
  end function;
  function rgt(v : by_color) return color is
  begin
    return v'right;
  end function;
  function at(v : by_color; i : color) return integer is
  begin
    return v(i);
  end function;
  function lft(v : string) return integer is
  begin
    return v'left;
  end function;
  function rgt(v : string) return integer is
  begin
    return v'right;
  end function;

  procedure show(name : string; v : bit_vector) is
  begin
    if v'length = 0 then
      report name & " null " & integer'image(v'length);
    elsif v'ascending then
      report name & " " & to_string(v) & " " & integer'image(v'left) & " to " & integer'image(v'right);
    else
      report name & " " & to_string(v) & " " & integer'image(v'left) & " downto " & integer'image(v'right);
    end if;
  end procedure;
begin
  process
    variable d : byte_down := x"A5";
    variable asc : bit_vector(3 to 6) := "1100";
    variable nul : bit_vector(5 to 4);
    variable ia : int_arr(-2 to 0) := (1, 2, 3);
    variable bc : by_color(green to blue) := (20, 30);
    variable s : string(1 to 3) := "abc";
  begin
    -- array & array: left bound and direction come from the left operand
    show("d&asc", d & asc);
    show("asc&d", asc & d);
    -- a null left operand gives the right operand
    show("nul&d", nul & d);
    show("d&nul", d & nul);
    -- element & array and array & element
    show("e&asc", '0' & asc);
    show("asc&e", asc & '1');
    show("e&d", '1' & d);
    -- element & element: index subtype's leftmost value, ascending
    show("e&e", '1' & '0');
    show("nul&nul", nul & nul);
    -- integer index type starting from a negative bound
    assert lft(ia & 4) = integer'low and rgt(ia & 4) = integer'low + 3 and at(ia & ia, integer'low + 4) = 2;
    assert lft(5 & ia) = integer'low report "element first takes the index type's left";
    report "ints " & integer'image(rgt(5 & ia) - lft(5 & ia)) & " " & integer'image(rgt(ia & ia));
    -- enumeration index
    assert lft(bc & 40) = red and at(bc & 40, green) = 30 and at(bc & 40, blue) = 40;
    assert lft(10 & bc) = red and at(10 & bc, red) = 10 and rgt(10 & bc) = blue;
    assert lft(int_arr'(1 & 2)) = integer'low;
    -- strings
    assert s & 'd' & "ef" = "abcdef" and lft('x' & s) = 1 and rgt('x' & s) = 4;
    assert rgt(s & "") = 3 and lft("" & s) = 1;
    assert string'("" & "") = "";
    report "strings " & s & 'd' & "" & "e" & integer'image(rgt(s & s)) & integer'image(lft(s(2 to 3) & s));
    report "done";
    wait;
  end process;
end architecture sim;
