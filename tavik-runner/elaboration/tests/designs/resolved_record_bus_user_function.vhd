-- A bus of records resolved by a user function: each of three masters drives the whole record
-- (or an idle value); the resolution counts the active drivers and reports a collision.
entity tb is
end entity;

architecture sim of tb is
  type request is record
    active : boolean;
    addr : natural range 0 to 255;
    owner : character;
  end record;
  type request_vector is array (natural range <>) of request;
  constant idle : request := (false, 0, '-');

  function arbitrate(drivers : request_vector) return request is
    variable winner : request := idle;
    variable n : natural := 0;
  begin
    for i in drivers'range loop
      if drivers(i).active then
        n := n + 1;
        winner := drivers(i);
      end if;
    end loop;
    if n > 1 then
      return (true, 255, '!');
    end if;
    return winner;
  end function;

  subtype bus_request is arbitrate request;
  type bus_array is array (0 to 1) of bus_request;

  signal b : bus_request := idle;
  signal lanes : bus_array := (others => idle);

  function image(r : request) return string is
  begin
    return boolean'image(r.active) & ":" & integer'image(r.addr) & ":" & r.owner;
  end function;
begin
  g : for m in 0 to 2 generate
    master : process
    begin
      b <= idle;
      wait for (m + 1) * 10 ns;
      b <= (true, 16 * m + 1, character'val(character'pos('A') + m));
      wait for 5 ns;
      b <= idle;
      if m = 1 then
        wait for 8 ns;
        b <= (true, 99, 'B');
        wait for 5 ns;
        b <= idle;
      end if;
      wait;
    end process;
  end generate;

  -- A second master on lane 1 overlaps the first.
  lane_a : process
  begin
    lanes(0) <= (true, 5, 'x');
    lanes(1) <= (true, 6, 'x');
    wait for 42 ns;
    lanes(1) <= idle;
    wait;
  end process;

  lane_b : process
  begin
    lanes(1) <= idle;
    wait for 40 ns;
    lanes(1) <= (true, 7, 'y');
    wait;
  end process;

  monitor : process
  begin
    wait on b, lanes;
    report "bus " & image(b) & " lanes " & image(lanes(0)) & " " & image(lanes(1)) & " at " & time'image(now);
  end process;
end architecture;
