-- 'image and 'value round trips of enumerations (with character literals and extended case), reals,
-- times at several units, a user physical type and integers with spaces and based literals, then a
-- value that does not belong to the type.
entity tb is
end entity;

architecture sim of tb is
  type state_t is (idle, Fetch_Op, 'x', wait_ack, done);
  type distance is range 0 to 1e9
    units
      um;
      mm = 1000 um;
      cm = 10 mm;
      m = 100 cm;
    end units;
  type real_array is array (natural range <>) of real;
  type time_array is array (natural range <>) of time;
  constant reals : real_array := (0.0, -1.5, 3.25e-5, 6.02e23, 1.0 / 3.0, -123456.789);
  constant times : time_array := (0 fs, 1 ps, 1500 ps, 3 us, 2 ms + 7 ns, -5 ns);
begin
  process
    variable ok, bad : natural := 0;
    procedure check(cond : boolean; what : string) is
    begin
      if cond then
        ok := ok + 1;
      else
        bad := bad + 1;
        report "round trip failed: " & what severity error;
      end if;
    end procedure;
    variable s : state_t;
    variable d : distance;
  begin
    for st in state_t loop
      s := state_t'value(state_t'image(st));
      check(s = st, state_t'image(st));
    end loop;
    report "enum images: " & state_t'image(Fetch_Op) & " " & state_t'image('x') & " value of ' Wait_Ack ' = " &
      state_t'image(state_t'value(" Wait_Ack ")) & " pos " & integer'image(state_t'pos(state_t'value("DONE")));
    for k in reals'range loop
      check(real'value(real'image(reals(k))) = reals(k), real'image(reals(k)));
    end loop;
    report "real images: " & real'image(reals(2)) & " " & real'image(reals(3)) & " value of 1_000.5 = " &
      real'image(real'value("1_000.5")) & " of 2#1.1#e2 = " & real'image(real'value("2#1.1#e2"));
    for k in times'range loop
      check(time'value(time'image(times(k))) = times(k), time'image(times(k)));
    end loop;
    report "time values: " & time'image(time'value("1.5 ns")) & " " & time'image(time'value(" 20 US ")) &
      " " & time'image(time'value("3 min"));
    d := distance'value("25 cm");
    check(distance'value(distance'image(d)) = d, distance'image(d));
    report "distance " & distance'image(d) & " " & distance'image(3 m + 4 mm) & " in mm " &
      integer'image(d / 1 mm);
    report "integers " & integer'image(integer'value("  -42 ")) & " " & integer'image(integer'value("16#FF#")) &
      " " & integer'image(integer'value("1_000_000")) & " " & integer'image(integer'value("2#1010#"));
    report "character " & character'image(character'value("'a'")) & " " & character'image(character'value("nul")) &
      " boolean " & boolean'image(boolean'value(" TRUE"));
    report "round trips ok=" & integer'image(ok) & " bad=" & integer'image(bad);
    s := state_t'value("fetch");
    report "not reached";
    wait;
  end process;
end architecture;
