entity tb is
end entity;

architecture sim of tb is
  function wired_and(drivers : bit_vector) return bit is
  begin
    report "wired_and of " & integer'image(drivers'length) & " drivers";
    for i in drivers'range loop
      if drivers(i) = '0' then
        return '0';
      end if;
    end loop;
    return '1';
  end function;

  subtype wbit is wired_and bit;
  signal line : wbit bus := '0';
  signal kept : wbit register := '0';
  signal enable : bit := '0';
  disconnect line : wbit after 3 ns;
  disconnect others : wbit after 1 ns;
begin
  guarded_drivers : block (enable = '1')
  begin
    line <= guarded '0';
    kept <= guarded '0' after 2 ns;
  end block;

  enabler : process
  begin
    wait for 10 ns;
    enable <= '1';
    wait for 10 ns;
    enable <= '0';
    wait;
  end process;

  monitor : process (line, kept)
  begin
    report "at " & time'image(now) & " line = " & bit'image(line) & " kept = " & bit'image(kept);
  end process;
end architecture;
