entity tb is
end entity tb;

architecture sim of tb is
  attribute note : string;
  attribute cost : natural;
  type state is (idle, busy);
  subtype short is integer range 0 to 15;
  type ohms is range 0 to 1000
    units
      ohm;
      kohm = 10 ohm;
    end units;
  function f (x : integer) return integer is
  begin
    return x + 1;
  end function;
  function f (x : boolean) return boolean is
  begin
    return not x;
  end function;
  procedure p is
  begin
  end procedure;
  component comp is
  end component;
  attribute note of state : type is "fsm";
  attribute note of short : subtype is "nibble";
  attribute note of f [integer return integer] : function is "inc";
  attribute note of f [boolean return boolean] : function is "negate";
  attribute cost of p : procedure is 12;
  attribute note of idle : literal is "reset state";
  attribute note of kohm : units is "kilo";
  attribute cost of comp : component is 5;
begin
  process
  begin
    assert state'note = "fsm" and short'note = "nibble" and idle'note = "reset state";
    assert p'cost + comp'cost = 17 and kohm'note = "kilo";
    report state'note & " " & short'note & " " & idle'note & " " & kohm'note & " "
      & integer'image(p'cost);
    wait;
  end process;
end architecture sim;
