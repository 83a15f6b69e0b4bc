-- Instances of generic subprograms: type generics and constant generics bound by the instantiation.
entity tb is
end entity;

architecture a of tb is
  function pick generic (type t) parameter (a, b : t; second : boolean) return t is
  begin
    if second then
      return b;
    end if;
    return a;
  end function;

  function scale generic (k : integer) parameter (x : integer) return integer is
  begin
    return x * k;
  end function;

  procedure swap generic (type t) parameter (a, b : inout t) is
    variable keep : t;
  begin
    keep := a;
    a := b;
    b := keep;
  end procedure;

  function pick_int is new pick generic map (t => integer);
  function pick_bit is new pick generic map (t => bit);
  function times3 is new scale generic map (k => 3);
  function times5 is new scale generic map (k => 5);
  procedure swap_char is new swap generic map (t => character);
begin
  process
    variable x, y : character := 'x';
  begin
    y := 'y';
    swap_char(x, y);
    report "picked " & integer'image(pick_int(3, 9, true)) & " " & bit'image(pick_bit('1', '0', false));
    report "scaled " & integer'image(times3(7)) & " " & integer'image(times5(7));
    report "swapped " & x & y;
    wait;
  end process;
end architecture;
