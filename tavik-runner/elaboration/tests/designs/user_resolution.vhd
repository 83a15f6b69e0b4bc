entity tb is
end entity tb;

architecture sim of tb is
  type integer_vector is array (natural range <>) of integer;

  -- The sum of the driving values.
  function sum (values : integer_vector) return integer is
    variable total : integer := 0;
  begin
    for i in values'range loop
      total := total + values(i);
    end loop;
    return total;
  end function;

  subtype summed is sum integer;

  -- A wired or.
  function any_one (values : bit_vector) return bit is
  begin
    for i in values'range loop
      if values(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function;

  signal total : summed := 1;
  signal wired : any_one bit;
begin
  total <= 10;
  total <= 20 after 1 ns;

  adder : process
  begin
    total <= 100;
    wait for 2 ns;
    total <= 5;
    wait;
  end process;

  wired <= '0', '1' after 3 ns, '0' after 4 ns;

  other : process
  begin
    wired <= '0';
    wait;
  end process;

  watch : process (total, wired)
  begin
    report "total = " & integer'image(total) & ", wired = " & bit'image(wired);
  end process;
end architecture sim;
