-- Element, slice and field assignments to composite signals, waits on their parts and edges of elements.
entity tb is
end entity;

architecture sim of tb is
  type pair is record
    count : integer;
    flag : boolean;
    tag : character;
  end record;
  type int_array is array (1 to 3) of integer;
  signal r : pair := (count => 5, flag => false, tag => 'x');
  signal v : bit_vector(7 downto 0) := x"00";
  signal ints : int_array := (10, 20, 30);
begin
  driver : process
  begin
    r.count <= r.count + 1;
    v(3) <= '1';
    wait for 1 ns;
    v(7 downto 4) <= x"A";
    r <= (count => r.count * 2, flag => true, tag => 'y');
    ints(2) <= ints(1) + ints(3);
    wait for 1 ns;
    r.tag <= 'z';
    ints <= (ints(3), ints(2), ints(1));
    wait for 1 ns;
    v(3) <= '0';
    v(5) <= '0';
    wait for 1 ns;
    v <= "11011001";
    wait;
  end process;

  monitor : process (v, r, ints(2))
  begin
    report "v = " & to_string(v) & " r = " & integer'image(r.count) & " " & boolean'image(r.flag) & " " &
      character'image(r.tag) & " ints = " & integer'image(ints(1)) & " " & integer'image(ints(2)) & " " &
      integer'image(ints(3));
    if v(5)'event and v(5) = '1' then
      report "v(5) rose";
    end if;
    if v(3)'event then
      report "v(3) changed to " & bit'image(v(3));
    end if;
  end process;

  ints_watch : process
  begin
    wait on ints(3);
    wait for 500 ps;
    report "ints(3) changed before " & time'image(now);
    wait until v(5) = '0';
    wait for 500 ps;
    report "v(5) is 0 before " & time'image(now);
    wait;
  end process;
end architecture;
