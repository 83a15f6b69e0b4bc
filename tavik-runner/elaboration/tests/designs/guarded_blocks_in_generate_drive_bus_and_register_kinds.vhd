-- Guarded blocks in a generate, one-hot selected, drive a bus-kind and a register-kind signal.
-- A bus with several guarded drivers built by a generate: each stage owns a guarded block whose guard
-- follows a one-hot select; the bus is of kind bus with a disconnection delay, and a register-kind
-- signal holds the last value; 'DRIVING and 'DRIVING_VALUE are read in the driving processes.
entity tb is end;
architecture a of tb is
  function lowest_wins (v : integer_vector) return integer is
    variable r : integer := integer'high;
  begin
    if v'length = 0 then return -1; end if;
    for i in v'range loop
      if v(i) < r then r := v(i); end if;
    end loop;
    return r;
  end;
  subtype rint is lowest_wins integer;
  constant n : positive := 4;
  signal sel : bit_vector(1 to n) := (others => '0');
  signal data_bus : rint bus := 0;
  signal held : rint register := 0;
  signal polled : rint := 0;
  disconnect data_bus : rint after 2 ns;
  disconnect held : rint after 1 ns;
begin
  stages : for i in 1 to n generate
    signal local_val : integer := i * 10;
  begin
    drv : block (sel(i) = '1')
    begin
      data_bus <= guarded local_val after 1 ns;
      held <= guarded local_val + 1;
    end block;
    watch : process (sel(i))
    begin
      if sel(i) = '1' then
        local_val <= local_val + 100 after 3 ns;
      end if;
    end process;
  end generate;

  poller : process
    procedure poll (signal p : inout rint; v : integer) is
    begin
      p <= v;
      wait for 0 ns;
      report "poll driving=" & boolean'image(p'driving) & " dv=" & integer'image(p'driving_value) & " eff=" & integer'image(p);
    end;
  begin
    poll(polled, 5);
    wait for 1 ns;
    poll(polled, 7);
    wait;
  end process;

  other_poll : polled <= 3 after 10 ns;

  stim : process
  begin
    wait for 5 ns;
    for i in 1 to n loop
      sel <= (others => '0');
      sel(i) <= '1';
      wait for 5 ns;
    end loop;
    sel <= "1010";
    wait for 5 ns;
    sel <= "0000";
    wait for 5 ns;
    sel <= "0111";
    wait for 5 ns;
    sel <= "0000";
    wait;
  end process;

  bus_mon : process (data_bus) begin
    report time'image(now) & " bus=" & integer'image(data_bus);
  end process;
  held_mon : process (held) begin
    report time'image(now) & " held=" & integer'image(held);
  end process;
  pol_mon : process (polled) begin
    report time'image(now) & " polled=" & integer'image(polled);
  end process;
end;
