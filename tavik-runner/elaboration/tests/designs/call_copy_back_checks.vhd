entity tb is
end entity tb;

architecture sim of tb is
  procedure show(x : natural) is
  begin
    report "x " & integer'image(x);
  end procedure;
  procedure negate(variable x : inout integer) is
  begin
    x := -x;
  end procedure;
  procedure halve(variable x : inout natural) is
  begin
    x := x / 2;
  end procedure;
begin
  process
    variable v : integer := 4;
    variable n : natural := 6;
  begin
    -- Scalar actuals are checked against the formal's subtype, copied-back values against the actual's.
    show(v);
    show(3);
    halve(n);
    report "n " & integer'image(n);
    v := -1;
    negate(v);
    report "v " & integer'image(v);
    negate(n);
    report "not reached " & integer'image(n);
    wait;
  end process;
end architecture sim;
