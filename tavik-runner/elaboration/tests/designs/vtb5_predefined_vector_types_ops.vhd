-- The VHDL-2008 predefined vector types in a scoreboard: boolean_vector logic and reductions,
-- integer_vector and real_vector aggregates, minimum/maximum of whole vectors, ordering of
-- integer_vector, time_vector sums, and and/or/xor reduction of bit_vector.
entity tb is
end entity;

architecture bench of tb is
  function sum(v : time_vector) return time is
    variable t : time := 0 fs;
  begin
    for i in v'range loop
      t := t + v(i);
    end loop;
    return t;
  end function;
  function image(v : boolean_vector) return string is
    variable s : string(1 to v'length);
  begin
    for i in v'range loop
      s(i - v'low + 1) := 'T' when v(i) else 'F';
    end loop;
    return s;
  end function;
begin
  process
    variable passed : boolean_vector(0 to 5) := (true, true, false, true, false, true);
    constant mask : boolean_vector(0 to 5) := (1 to 3 => true, others => false);
    constant lat : integer_vector := (12, 7, 31, 7, 2);
    constant gains : real_vector := (0.5, -1.25, 3.0);
    constant delays : time_vector := (1 ns, 250 ps, 3 us);
    constant bv : bit_vector := "10110";
  begin
    report "passed " & image(passed) & " and mask " & image(passed and mask) & " not " & image(not passed) &
      " all " & boolean'image(and passed) & " any " & boolean'image(or passed) & " xor " & boolean'image(xor passed);
    report "shifted " & image(passed sll 2) & " rotated " & image(passed ror 1);
    report "min " & integer'image(minimum(lat)) & " max " & integer'image(maximum(lat)) & " real max " &
      real'image(maximum(gains)) & " time min " & time'image(minimum(delays)) & " sum " & time'image(sum(delays));
    report "compare " & boolean'image(lat < (12, 8)) & " " & boolean'image(integer_vector'(1, 2) < (1, 2, 0)) &
      " " & boolean'image(lat = (12, 7, 31, 7, 2));
    report "bit reductions and " & bit'image(and bv) & " or " & bit'image(or bv) & " xor " & bit'image(xor bv) &
      " nand " & bit'image(nand bv) & " xnor " & bit'image(xnor bv);
    report "mixed scalar " & image(passed and true) & " " & to_string(bv xor '1');
    passed(2) := true;
    passed(4) := true;
    assert and passed report "not all passed" severity error;
    report "all passed now " & boolean'image(and passed);
    wait;
  end process;
end architecture;
