entity tb is
end entity tb;

architecture sim of tb is
  subtype two is natural range 0 to 1;
  type pair is array (two range <>) of bit;

  function first_one (values : pair) return bit is
  begin
    for i in values'range loop
      if values(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function;

  signal s : first_one bit;
begin
  s <= '1';
  s <= '0';
  s <= '1' after 1 ns;

  process
  begin
    wait for 2 ns;
    report "s = " & bit'image(s);
    wait;
  end process;
end architecture sim;
