-- Composite signals driven whole by one process: a bit_vector counter, a rotated vector, a record.
entity tb is
end entity;

architecture sim of tb is
  function to_int(v : bit_vector) return natural is
    variable result : natural := 0;
  begin
    for i in v'range loop
      result := result * 2;
      if v(i) = '1' then
        result := result + 1;
      end if;
    end loop;
    return result;
  end function;

  function increment(v : bit_vector) return bit_vector is
    variable result : bit_vector(v'range) := v;
  begin
    for i in v'reverse_range loop
      result(i) := not v(i);
      exit when v(i) = '0';
    end loop;
    return result;
  end function;

  type point is record
    x : integer;
    y : integer;
    name : string(1 to 3);
  end record;

  signal clk : bit := '0';
  signal count : bit_vector(7 downto 0) := (others => '0');
  signal pattern : bit_vector(3 downto 0) := "1010";
  signal p : point := (x => 1, y => -2, name => "abc");
  signal reals : real_vector(0 to 1) := (0.5, 1.5);
begin
  clk <= not clk after 5 ns when now < 60 ns else clk;

  counter : process (clk)
  begin
    if clk = '1' then
      count <= increment(count);
    end if;
  end process;

  watch : process (count)
  begin
    report "count = " & integer'image(to_int(count)) & " bit0 = " & bit'image(count(0));
  end process;

  check : process
    variable saved : point;
  begin
    wait for 42 ns;
    report "pattern(1) = " & bit'image(pattern(1));
    pattern <= pattern(2 downto 0) & pattern(3);
    saved := p;
    p <= (x => p.y, y => p.x, name => "xyz");
    reals <= (reals(1), reals(0) + reals(1));
    wait for 1 ns;
    report "rotated = " & integer'image(to_int(pattern));
    report "p = " & integer'image(p.x) & " " & integer'image(p.y) & " " & p.name & " was " & saved.name;
    report "reals = " & real'image(reals(0)) & " " & real'image(reals(1));
    if p /= saved and p.name(2) = 'y' then
      report "compared";
    end if;
    wait;
  end process;
end architecture;
