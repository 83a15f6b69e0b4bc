-- Scalar images in a process whose variables a procedure updates through the frame: each image reads the
-- variable's current value, and its text is the same in every run mode.
entity tb is end entity;
architecture a of tb is
  type state_t is (idle, busy, done);
  type distance is range 0 to 1000000 units
    mm;
    cm = 10 mm;
    m = 1000 mm;
  end units;
begin
  process
    variable count : integer := 0;
    variable state : state_t := idle;
    variable flag : boolean := false;
    variable c : character := 'a';
    variable r : real := 0.0;
    variable t : time := 0 ns;
    variable d : distance := 0 mm;
    variable sum : integer := 0;
    procedure step(k : integer) is
    begin
      count := count + k;
      state := state_t'succ(state);
      flag := not flag;
      c := character'succ(c);
      r := r - 1.25;
      t := t + 3 ns;
      d := d + 12 mm;
    end procedure;
    impure function len(s : string) return natural is
    begin
      return s'length;
    end function;
    impure function second(s : string) return character is
    begin
      return s(s'left + 1);
    end function;
  begin
    for i in 1 to 2 loop
      step(-7);
      report integer'image(count) & " " & state_t'image(state) & " " & boolean'image(flag) & " " &
        character'image(c) & " " & real'image(r) & " " & time'image(t) & " " & distance'image(d);
      report to_string(count) & " " & to_string(state) & " " & to_string(c);
    end loop;
    for i in 1 to 5000 loop
      sum := (sum + len(integer'image(i * 37)) * i + character'pos(second(integer'image(-i)))) mod 100003;
    end loop;
    report integer'image(integer'low) & " " & integer'image(integer'high) & " sum " & integer'image(sum);
    wait;
  end process;
end architecture;
