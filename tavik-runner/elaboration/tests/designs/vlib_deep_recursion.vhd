-- Recursive string building and recursive searches as libraries write them, thousands of calls deep.
entity tb is
end entity;

architecture sim of tb is
  function join(v : integer_vector; sep : string) return string is
    constant mid : integer := v'left + v'length / 2;
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return integer'image(v(v'left));
    end if;
    return join(v(v'left to mid - 1), sep) & sep & join(v(mid to v'right), sep);
  end function;

  function chain(v : integer_vector) return string is
  begin
    if v'length = 0 then
      return "";
    end if;
    return integer'image(v(v'left) mod 10) & chain(v(v'left + 1 to v'right));
  end function;

  function length_of(s : string) return natural is
  begin
    return s'length;
  end function;

  function count_down(n : natural) return natural is
  begin
    if n = 0 then
      return 0;
    end if;
    return 1 + count_down(n - 1);
  end function;

  function bsearch(v : integer_vector; x : integer) return integer is
    constant mid : integer := v'left + v'length / 2;
  begin
    if v'length = 0 then
      return -1;
    elsif v(mid) = x then
      return mid;
    elsif v(mid) < x then
      return bsearch(v(mid + 1 to v'right), x);
    else
      return bsearch(v(v'left to mid - 1), x);
    end if;
  end function;
begin
  process
    variable v : integer_vector(1 to 3000);
    variable s : string(1 to 3000);
  begin
    for i in v'range loop
      v(i) := i * 3;
    end loop;
    report "join head " & join(v(1 to 12), ", ");
    report "join length " & integer'image(length_of(join(v, ",")));
    s := chain(v);
    report "chain " & s(1 to 20) & "... " & s(2991 to 3000);
    report "count_down " & integer'image(count_down(20000));
    report "bsearch " & integer'image(bsearch(v, 4497)) & " " & integer'image(bsearch(v, 4498)) & " " & integer'image(bsearch(v, 3));
    wait;
  end process;
end architecture;
