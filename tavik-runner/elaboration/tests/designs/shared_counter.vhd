entity tb is
end entity tb;

architecture sim of tb is
  type counter_t is protected
    procedure increment(by : integer := 1);
    impure function value return integer;
  end protected counter_t;

  type counter_t is protected body
    variable count : integer := 0;
    procedure increment(by : integer := 1) is
    begin
      count := count + by;
    end procedure;
    impure function value return integer is
    begin
      return count;
    end function;
  end protected body counter_t;

  shared variable counter : counter_t;
begin
  a : process
  begin
    for i in 1 to 5 loop
      counter.increment;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  b : process
  begin
    for i in 1 to 3 loop
      counter.increment(10);
      wait for 1 ns;
    end loop;
    wait for 10 ns;
    report "count = " & integer'image(counter.value);
    assert counter.value = 35 report "wrong count" severity failure;
    wait;
  end process;
end architecture sim;
