-- Signals of arrays of records and records of arrays: aggregates with ranges and others, assignments to
-- slices and elements from several processes, and events on the parts.
entity tb is
end entity;

architecture sim of tb is
  type entry is record
    valid : bit;
    data  : bit_vector(3 downto 0);
  end record;
  type table is array (0 to 3) of entry;
  type bank is record
    rows  : table;
    count : natural;
  end record;
  signal t : table := (others => ('0', x"0"));
  signal b : bank := (rows => (others => ('0', x"0")), count => 0);
  signal seen : natural := 0;
begin
  writer : process
  begin
    t <= (1 to 2 => ('1', x"A"), others => ('0', x"1"));
    wait for 1 ns;
    t(3).data <= x"C";
    t(0 to 1) <= (others => ('1', x"5"));
    wait for 1 ns;
    b.rows(2) <= t(3);
    b.count <= 2;
    wait for 1 ns;
    b <= (rows => (0 => t(0), others => (valid => '1', data => "0011")), count => b.count + 1);
    wait;
  end process;

  watcher : process (t)
  begin
    seen <= seen + 1;
  end process;

  report_it : process
    function image(x : table) return string is
    begin
      return bit'image(x(0).valid) & to_hstring(x(0).data) & bit'image(x(1).valid) & to_hstring(x(1).data)
        & bit'image(x(2).valid) & to_hstring(x(2).data) & bit'image(x(3).valid) & to_hstring(x(3).data);
    end function;
  begin
    wait for 0 ns;
    for i in 1 to 4 loop
      report "t " & image(t) & " b " & image(b.rows) & " count " & integer'image(b.count)
        & " seen " & integer'image(seen) & " event " & boolean'image(t(3).data'event);
      wait for 1 ns;
    end loop;
    wait;
  end process;
end architecture;
