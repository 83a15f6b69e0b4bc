entity tb is
end entity tb;

architecture sim of tb is
  type req is record
    valid : boolean;
    data : integer;
    who : character;
  end record;
  type req_array is array (natural range <>) of req;
  function pick (all_reqs : req_array) return req is
    variable res : req := (false, 0, '-');
    variable n : natural := 0;
  begin
    for i in all_reqs'range loop
      if all_reqs(i).valid then
        n := n + 1;
        res := all_reqs(i);
      end if;
    end loop;
    if n > 1 then
      return (true, -1, 'X');
    end if;
    return res;
  end function pick;
  subtype bus_req is pick req;
  signal bus_line : bus_req := (false, 0, '-');
  type word_vec is array (natural range <>) of integer;
  function total (v : word_vec) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop
      s := s + v(i);
    end loop;
    return s;
  end function total;
  type sums is array (1 to 3) of total integer;
  signal acc : sums := (0, 0, 0);
begin
  m1 : process
  begin
    bus_line <= (false, 0, '-');
    wait for 1 ns;
    bus_line <= (true, 11, 'a');
    wait for 2 ns;
    bus_line <= (false, 0, '-');
    wait;
  end process;
  m2 : process
  begin
    bus_line <= (false, 0, '-');
    wait for 2 ns;
    bus_line <= (true, 22, 'b');
    wait for 2 ns;
    bus_line.valid <= false;
    wait;
  end process;
  acc <= (1, 2, 3);
  acc(2 to 3) <= (10, 20);
  process
  begin
    acc(3) <= 100;
    for i in 1 to 5 loop
      wait for 1 ns;
      report "t " & time'image(now) & ": " & boolean'image(bus_line.valid) & " "
        & integer'image(bus_line.data) & " " & character'image(bus_line.who);
    end loop;
    report "acc " & integer'image(acc(1)) & " " & integer'image(acc(2)) & " " & integer'image(acc(3));
    wait;
  end process;
end architecture sim;
