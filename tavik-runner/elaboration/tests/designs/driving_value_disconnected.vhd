entity tb is
end entity;

architecture sim of tb is
  function wired_or(drivers : bit_vector) return bit is
  begin
    for i in drivers'range loop
      if drivers(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function;

  subtype wbit is wired_or bit;
  signal line : wbit bus;

  procedure sample(signal s : inout wbit) is
  begin
    report "driving value " & bit'image(s'driving_value);
  end procedure;
begin
  process
  begin
    line <= '1';
    wait for 1 ns;
    sample(line);
    line <= null after 1 ns;
    wait for 2 ns;
    report "line'driving = " & boolean'image(line'driving);
    sample(line);
    report "not reached";
    wait;
  end process;
end architecture;
