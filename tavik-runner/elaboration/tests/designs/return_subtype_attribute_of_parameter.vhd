-- Functions whose result type mark is the 'SUBTYPE of a parameter: the result has the parameter's subtype.
entity tb is
end entity;

architecture sim of tb is
  subtype small is integer range 0 to 9;

  function invert(k : bit_vector) return k'subtype is
    variable r : k'subtype;
  begin
    for i in k'range loop
      r(i) := not k(i);
    end loop;
    return r;
  end function;

  function bump(n : small) return n'subtype is
  begin
    return n + 1;
  end function;

  function same(s : string) return s'subtype;

  function same(s : string) return s'subtype is
  begin
    return s;
  end function;
begin
  process
    variable word : bit_vector(7 downto 4) := "1100";
    variable flipped : bit_vector(3 downto 0);
    variable count : small := 8;
  begin
    flipped := invert(word);
    report "flipped " & to_string(flipped);
    report "slice " & to_string(invert(word(6 downto 5)));
    report "same " & same("abc");
    count := bump(count);
    report "count " & integer'image(count);
    count := bump(count);
    report "not reached" severity failure;
    wait;
  end process;
end architecture;
