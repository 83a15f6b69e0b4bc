entity stage is
  port (a : in integer; y : out integer);
end entity;

architecture rtl of stage is
begin
  y <= a + 1;

  probe : process
  begin
    wait for 25 ns;
    report "stage sees a = " & integer'image(a) & ", drives y = " & integer'image(y);
    y <= force 7;
    wait for 1 ns;
    report "y forced out: a = " & integer'image(a) & ", y = " & integer'image(y);
    y <= release;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal s : integer := 0;
  signal v : bit_vector(3 downto 0) := "0000";
  signal x, z : integer := 0;
begin
  u : entity work.stage port map (a => x, y => z);

  driver : process
  begin
    for i in 1 to 6 loop
      s <= i;
      v <= not v;
      x <= 10 * i;
      wait for 4 ns;
    end loop;
    wait;
  end process;

  forcer : process
  begin
    wait for 5 ns;
    s <= force 42;
    v <= force "1010";
    wait for 6 ns;
    s <= release;
    v(0) <= release;
    wait for 2 ns;
    v <= release;
    wait;
  end process;

  reader : process
  begin
    wait on s, v;
    report "s = " & integer'image(s) & ", v = " & to_string(v);
    if now > 14 ns then
      wait;
    end if;
  end process;

  outside : process
  begin
    wait for 25500 ps;
    report "x = " & integer'image(x) & ", z = " & integer'image(z);
    wait for 1 ns;
    report "x = " & integer'image(x) & ", z = " & integer'image(z);
    wait for 1 ns;
    report "x = " & integer'image(x) & ", z = " & integer'image(z);
    wait;
  end process;
end architecture;
