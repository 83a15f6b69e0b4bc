entity tb is
end entity tb;

architecture sim of tb is
  type int_array is array (natural range <>) of integer;
  type point is record
    x : integer;
    y : integer;
  end record;

  function sum(values : int_array) return integer is
    variable total : integer := 0;
  begin
    for i in values'range loop
      total := total + values(i);
    end loop;
    return total;
  end function;

  function low_half(v : bit_vector) return bit_vector is
  begin
    return v(v'right + 3 downto v'right);
  end function;

  function joined(a, b : string) return string is
  begin
    return a & "-" & b;
  end function;

  function reversed(v : bit_vector) return bit_vector is
    variable result : bit_vector(v'length - 1 downto 0);
  begin
    for i in 0 to v'length - 1 loop
      result(i) := v(v'low + v'length - 1 - i);
    end loop;
    return result;
  end function;

  function moved(p : point; dx : integer) return point is
  begin
    return (x => p.x + dx, y => p.y);
  end function;

  procedure bump(variable values : inout int_array; amount : in integer) is
  begin
    for i in values'range loop
      values(i) := values(i) + amount;
    end loop;
  end procedure;

  function repeat(s : string; n : natural) return string is
  begin
    if n = 0 then
      return "";
    end if;
    return s & repeat(s, n - 1);
  end function;
begin
  process
    variable numbers : int_array(1 to 4) := (1, 2, 3, 4);
    variable p : point := (3, 4);
    variable bits : bit_vector(7 downto 0) := "11000101";
  begin
    report "sum " & integer'image(sum(numbers));
    report "slice sum " & integer'image(sum(numbers(2 to 3)));
    report "low " & to_string(low_half(bits));
    report joined("ab", "cde");
    report "reversed " & to_string(reversed(bits));
    p := moved(p, 10);
    report "moved " & integer'image(p.x) & " " & integer'image(p.y);
    bump(numbers, 5);
    report "bumped " & integer'image(numbers(1)) & " " & integer'image(numbers(4));
    report repeat("ab", 3);
    wait;
  end process;
end architecture sim;
