entity tb is
end entity tb;

architecture sim of tb is
  type rec is record
    x : integer;
    y : bit;
  end record;
  signal r : rec := (0, '0');
  signal v : bit_vector(0 to 2) := "000";
  signal r_tr, v_tr, rx_tr : natural := 0;
begin
  process
  begin
    wait for 1 ns;
    r.x <= 0;
    wait for 1 ns;
    r.y <= '1';
    v(1) <= '0';
    wait for 1 ns;
    v <= "011";
    wait;
  end process;
  process (r'transaction)
  begin
    r_tr <= r_tr + 1;
  end process;
  process (r.x'transaction)
  begin
    rx_tr <= rx_tr + 1;
  end process;
  process (v'transaction)
  begin
    v_tr <= v_tr + 1;
  end process;
  process
  begin
    wait for 1500 ps;
    report "1.5: r quiet(1 ns) " & boolean'image(r'quiet(1 ns)) & " r stable(1 ns) " & boolean'image(r'stable(1 ns))
      & " r.y quiet " & boolean'image(r.y'quiet(1 ns)) & " r last_active " & time'image(r'last_active);
    wait for 1 ns;
    report "2.5: r stable(1 ns) " & boolean'image(r'stable(1 ns)) & " v stable " & boolean'image(v'stable(1 ns))
      & " v quiet " & boolean'image(v'quiet(1 ns)) & " v(1) quiet " & boolean'image(v(1)'quiet(1 ns))
      & " v(2) quiet " & boolean'image(v(2)'quiet(1 ns));
    wait for 1 ns;
    report "3.5: v stable " & boolean'image(v'stable(1 ns)) & " delayed " & bit'image(v'delayed(1 ns)(2))
      & " counts " & integer'image(r_tr) & " " & integer'image(rx_tr) & " " & integer'image(v_tr);
    wait;
  end process;
end architecture sim;
