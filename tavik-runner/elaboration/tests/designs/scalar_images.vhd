entity tb is
end entity tb;
architecture sim of tb is
  type state is (Idle, \Run Fast\, 'x', Done_State);
  type distance is range 0 to 10000000 units
    Um; Mm = 1000 Um; Metre = 1000 Mm;
  end units;
  constant c_state : state := Idle;
  constant c_bool : boolean := false;
  constant c_dist : distance := 3 Mm;
  constant c_image : string := state'image(Done_State);
begin
  process
    variable v_state : state := Idle;
    variable v_bool : boolean := false;
    variable v_dist : distance := 3 Mm;
    variable v_char : character := 'A';
    variable v_sev : severity_level := WARNING;
    variable r : real := 3.14159;
    variable z : real := 0.0;
    variable big : real := 123456789.0;
  begin
    report boolean'image(false) & " " & boolean'image(TRUE) & " " & boolean'image(c_bool) & " " & boolean'image(v_bool);
    report state'image(Idle) & " " & state'image(c_state) & " " & state'image(v_state) & " " & c_image;
    report state'image(\Run Fast\) & " " & state'image('x') & " " & state'image(state'succ(v_state));
    report character'image('A') & " " & character'image(v_char) & " " & character'image(nul);
    report severity_level'image(warning) & " " & severity_level'image(v_sev) & " " & bit'image('1');
    report integer'image(-42) & " " & integer'image(integer'high) & " " & natural'image(7);
    report real'image(2.5) & " " & real'image(-0.001) & " " & real'image(1.0e20);
    report time'image(5 ns) & " " & time'image(c_dist / 1 Um * 1 ps) & " " & time'image(-1 ps);
    report distance'image(c_dist) & " " & distance'image(v_dist) & " " & distance'image(2 Metre);
    report to_string(Idle) & " " & to_string(v_state) & " " & to_string(c_bool) & " " & to_string(state'('x'));
    report file_open_kind'image(read_mode) & " " & file_open_status'image(name_error);
    report state'simple_name & " " & c_state'simple_name;
    report real'image(3.14159) & " " & real'image(r) & " " & to_string(r, 0) & " " & to_string(r, 2);
    report real'image(0.0) & " " & real'image(z) & " " & real'image(123456789.0) & " " & real'image(big);
    report real'image(1.0/3.0) & " " & real'image(1.0e-10) & " " & real'image(-1.5e300) & " " & real'image(100.0);
    report real'image(real'high) & " " & real'image(real'low);
    -- Characters and slices of images.
    v_char := state'image(v_state)(2);
    report v_char & " " & integer'image(-character'pos(v_char))(2) & " " & to_string(v_bool)(1 to 3) & " " & character'image(v_char)(1 to 2);
    wait;
  end process;
end architecture sim;
