entity stage is
  port (a : in integer; y : out integer);
end entity;

architecture rtl of stage is
begin
  y <= a + 1;

  probe : process
  begin
    wait for 5 ns;
    -- The port's effective value: the stage sees 100, its actual keeps its own value.
    a <= force in 100;
    wait for 1 ns;
    report "a forced in: a = " & integer'image(a) & ", y = " & integer'image(y);
    a <= release in;
    -- The effective value of an out port: the stage reads 9, the actual still gets the driving value.
    y <= force in 9;
    wait for 1 ns;
    report "y forced in: a = " & integer'image(a) & ", y = " & integer'image(y);
    y <= release in;
    wait for 1 ns;
    report "y released: a = " & integer'image(a) & ", y = " & integer'image(y);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal x : integer := 10;
  signal z : integer := 0;
  signal s : integer := 0;
  signal flags : bit_vector(1 to 3) := "000";
begin
  u : entity work.stage port map (a => x, y => z);

  driver : process
  begin
    s <= 1;
    flags <= "001";
    wait for 20 ns;
    s <= 2;
    wait;
  end process;

  forcer : process
  begin
    wait for 1 ns;
    -- Forcing the driving value forces the effective value that follows it.
    s <= force out 3;
    flags(2 to 3) <= force out "11";
    wait for 1 ns;
    report "s = " & integer'image(s) & ", flags = " & to_string(flags);
    -- A release of the effective value leaves the driving force in place.
    s <= release in;
    flags <= release in;
    wait for 1 ns;
    report "s = " & integer'image(s) & ", flags = " & to_string(flags);
    s <= release out;
    flags(3) <= release out;
    wait for 1 ns;
    report "s = " & integer'image(s) & ", flags = " & to_string(flags);
    flags <= release out;
    wait for 1 ns;
    report "s = " & integer'image(s) & ", flags = " & to_string(flags);
    wait;
  end process;

  outside : process
  begin
    wait for 5500 ps;
    report "x = " & integer'image(x) & ", z = " & integer'image(z);
    wait for 1 ns;
    report "x = " & integer'image(x) & ", z = " & integer'image(z);
    wait;
  end process;
end architecture;
