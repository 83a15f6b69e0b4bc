entity tb is
end entity tb;

architecture sim of tb is
  signal clk : bit := '0';
  signal a, b : bit := '0';
  signal y_and, y_or, y_xor, y_not : bit;
  signal count : integer := 0;
  signal small : natural range 0 to 20 := 0;
  signal running : boolean := true;
begin
  clock : process
  begin
    for i in 1 to 12 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    running <= false;
    wait;
  end process;

  stimulus : process
  begin
    a <= '1' after 12 ns, '0' after 32 ns, '1' after 52 ns;
    b <= '1' after 22 ns, '0' after 42 ns, '1' after 62 ns;
    wait;
  end process;

  gates : process (a, b)
  begin
    y_and <= a and b;
    y_or <= a or b;
    y_xor <= a xor b after 1 ns;
    y_not <= not a;
  end process;

  counter : process (clk)
  begin
    if clk'event and clk = '1' then
      count <= count + 3;
      if count > 10 then
        small <= small + 2;
      end if;
    elsif clk'event and clk = '0' then
      count <= count - 1;
    end if;
  end process;

  monitor : process (y_and, y_or, y_xor, y_not)
  begin
    report "gates " & bit'image(y_and) & bit'image(y_or) & bit'image(y_xor) &
      bit'image(y_not);
  end process;

  watch_count : process (count, small)
  begin
    if count'event and count > 15 then
      report "count " & integer'image(count) & " small " & integer'image(small) &
        " last " & integer'image(count'last_value);
    end if;
  end process;

  ending : process (running)
  begin
    if not running then
      report "done at count " & integer'image(count);
    end if;
  end process;
end architecture sim;
