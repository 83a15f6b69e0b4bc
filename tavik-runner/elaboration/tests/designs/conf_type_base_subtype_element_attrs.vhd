entity tb is
end entity tb;

architecture sim of tb is
  type level is (lo, mid, hi, max);
  subtype upper is level range mid to max;
  type table is array (upper range <>) of integer range -5 to 5;
  type rec is record
    t : table(hi to max);
    f : real range 0.0 to 1.0;
  end record;
  signal sr : rec;
begin
  process
    variable tb_v : table(mid to hi) := (others => 1);
    variable r : rec;
    variable e : tb_v'element;
    variable copy : r.t'subtype;
  begin
    report "base " & level'image(upper'base'low) & " " & level'image(upper'base'succ(lo)) & " element "
      & integer'image(tb_v'element'low) & " " & integer'image(table'element'high) & " subtype "
      & level'image(tb_v'subtype'right) & " " & level'image(copy'left) & " " & integer'image(copy'length);
    report "record fields " & level'image(r.t'left) & " " & integer'image(r.t(max)) & " " & real'image(r.f) & " "
      & level'image(sr.t'high) & " " & integer'image(sr.t(hi)) & " e " & integer'image(e);
    report "succ of a subtype value " & level'image(upper'succ(hi)) & " pred " & level'image(upper'pred(hi))
      & " val " & level'image(upper'val(3)) & " pos " & integer'image(upper'pos(mid));
    report "about to fail";
    report level'image(upper'pred(mid));
    wait;
  end process;
end architecture sim;
