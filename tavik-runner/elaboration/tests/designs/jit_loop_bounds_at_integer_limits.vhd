entity tb is end;
architecture sim of tb is
  function count_to_high(lo : integer) return integer is
    variable n : integer := 0;
  begin
    for i in lo to integer'high loop
      n := n + 1;
    end loop;
    return n;
  end function;
  function count_to_low(hi : integer) return integer is
    variable n : integer := 0;
  begin
    for i in hi downto integer'low loop
      n := n + 1;
    end loop;
    return n;
  end function;
  function last_of(lo, hi : integer) return integer is
    variable l : integer := -1;
  begin
    for i in lo to hi loop l := i; end loop;
    return l;
  end function;
  type bv_arr is array (natural range <>) of bit_vector(3 downto 0);
  function rev_sum(a : bit_vector) return integer is
    variable s : integer := 0;
    variable w : integer := 1;
  begin
    for i in a'reverse_range loop
      if a(i) = '1' then s := s + w; end if;
      w := w * 2;
    end loop;
    return s;
  end function;
  type enum_t is (e0, e1, e2, e3);
  function enum_walk(lo, hi : enum_t) return string is
    variable r : string(1 to 8) := (others => '.');
    variable k : natural := 1;
  begin
    for e in lo to hi loop
      r(k) := character'val(character'pos('0') + enum_t'pos(e)); k := k + 1;
    end loop;
    for e in hi downto lo loop
      r(k) := character'val(character'pos('a') + enum_t'pos(e)); k := k + 1;
    end loop;
    return r;
  end function;
begin
  process
    variable b : bit_vector(0 to 9) := "1101001110";
    variable c : bit_vector(9 downto 0) := "1101001110";
  begin
    for k in 0 to 3 loop
      report integer'image(count_to_high(integer'high - k)) & " " & integer'image(count_to_low(integer'low + k))
        & " " & integer'image(last_of(integer'high - k, integer'high)) & " " & integer'image(last_of(5 + k, 4 + 2 * k))
        & " " & integer'image(last_of(integer'low, integer'low + k));
    end loop;
    report integer'image(rev_sum(b)) & " " & integer'image(rev_sum(c)) & " " & integer'image(rev_sum(b(2 to 6))) & " " & integer'image(rev_sum(c(6 downto 2)));
    report enum_walk(e0, e3) & " " & enum_walk(e1, e2) & " " & enum_walk(e2, e1) & " " & enum_walk(e3, e3);
    for i in 1 to 3 loop
      for j in i to 3 loop
        next when j = 2;
        report integer'image(i) & "," & integer'image(j);
        exit when i = 2;
      end loop;
    end loop;
    wait;
  end process;
end;
