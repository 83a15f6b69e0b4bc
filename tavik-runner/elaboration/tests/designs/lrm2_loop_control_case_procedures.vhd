entity tb is
end entity tb;

architecture sim of tb is
  procedure first_negative (v : in integer_vector; index : out integer) is
  begin
    index := -1;
    for i in v'range loop
      if v(i) < 0 then
        index := i;
        return;
      end if;
    end loop;
  end procedure;
  type op is (add, skip, halt, twice);
begin
  process
    constant prog : integer_vector := (3, -1, 5, -2, 7);
    type op_list is array (natural range <>) of op;
    constant ops : op_list := (add, twice, skip, add, halt, add);
    variable acc, pc, k : integer := 0;
    variable idx : integer;
    variable visited : natural := 0;
  begin
    first_negative(prog, idx);
    assert idx = 1;
    first_negative((1, 2), idx);
    assert idx = -1;
    run : while pc <= ops'high loop
      pc := pc + 1;
      case ops(pc - 1) is
        when skip =>
          next run;
        when halt =>
          exit run;
        when twice =>
          acc := acc * 2;
        when add =>
          acc := acc + pc;
      end case;
      visited := visited + 1;
    end loop run;
    assert acc = 6 and pc = 5 and visited = 3 report integer'image(acc) & " " & integer'image(pc);
    colors : for c in twice downto add loop
      k := k * 10 + op'pos(c);
      next colors when c = halt;
      exit colors when c = skip;
    end loop colors;
    assert k = 321 report integer'image(k);
    report "program " & integer'image(acc) & " " & integer'image(k) & " " & integer'image(idx);
    wait;
  end process;
end architecture sim;
