entity tb is
end entity;

architecture sim of tb is
  type rec is record
    count : integer;
    flag : bit;
  end record;
  type rec_array is array (natural range <>) of rec;

  function resolve_rec(sources : rec_array) return rec is
    variable result : rec := (0, '0');
  begin
    report "resolving " & integer'image(sources'length) & " sources";
    for i in sources'range loop
      result.count := result.count + sources(i).count;
      if sources(i).flag = '1' then
        result.flag := '1';
      end if;
    end loop;
    return result;
  end function;

  subtype rrec is resolve_rec rec;
  signal s : rrec := (0, '0');
begin
  p1 : process
  begin
    s <= (3, '0');
    wait for 1 ns;
    s <= (-10, '1');
    wait;
  end process;

  p2 : process
  begin
    s <= (4, '0');
    wait for 2 ns;
    s <= (100, '0');
    wait;
  end process;

  check : process
  begin
    wait for 0 ns;
    report "count " & integer'image(s.count) & " flag " & bit'image(s.flag);
    wait for 1 ns;
    report "count " & integer'image(s.count) & " flag " & bit'image(s.flag);
    wait for 1 ns;
    report "count " & integer'image(s.count) & " flag " & bit'image(s.flag);
    wait;
  end process;
end architecture;
