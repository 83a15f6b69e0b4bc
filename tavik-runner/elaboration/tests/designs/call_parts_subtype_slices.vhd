entity tb is
end entity tb;

architecture sim of tb is
  subtype low is natural range 0 to 1;
  subtype high is natural range 2 to 3;
  type pair is record
    a : bit_vector(0 to 3);
    n : integer;
  end record;

  procedure show(v : bit_vector(0 to 3)) is
  begin
    report "v " & to_string(v);
  end procedure;

  procedure show_open(v : bit_vector) is
  begin
    report "open " & to_string(v) & " from " & integer'image(v'left) & " to " & integer'image(v'right);
  end procedure;

  procedure split(v : out bit_vector(0 to 3)) is
  begin
    v := "1100";
  end procedure;

  procedure show_pair(p : pair) is
  begin
    report "pair " & to_string(p.a) & " " & integer'image(p.n);
  end procedure;
begin
  process
    variable first, second : bit_vector(0 to 1);
  begin
    -- Subtype names slice the formal, in any order and beside other parts.
    show(v(low) => "01", v(high) => "10");
    show(v(high) => "11", v(0) => '0', v(1) => '1');
    show_open(v(high) => "10", v(low) => "01");
    split(v(low) => first, v(high) => second);
    report "split " & to_string(first) & " " & to_string(second);
    show_pair(p.a(low) => "10", p.a(high) => "01", p.n => 7);
    wait;
  end process;
end architecture sim;
