use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  type rec is record
    count : natural;
    t : time;
  end record;
  type int_array is array (0 to 2) of integer;
  type nat_array is array (0 to 1) of natural;
  procedure add(variable acc : inout integer; x : integer) is
  begin
    acc := acc + x;
  end procedure;
  procedure split(x : integer; variable hi, lo : out integer) is
  begin
    hi := x / 10;
    lo := x mod 10;
  end procedure;
begin
  process
    variable l : line;
    variable arr : int_array := (others => 0);
    variable nats : nat_array := (3, 4);
    variable r : rec;
    variable ok : boolean;
    variable k : natural := 1;
  begin
    -- Elements and fields of composite variables as actuals of out and inout formals.
    l := new string'("11 22 33 5 ns 9");
    for i in arr'range loop
      read(l, arr(i));
    end loop;
    read(l, r.t);
    read(l, r.count, ok);
    report "arr " & integer'image(arr(0)) & integer'image(arr(1)) & integer'image(arr(2)) & " t " &
           time'image(r.t) & " count " & integer'image(r.count) & " " & boolean'image(ok);
    add(arr(k), 100);
    add(r.count, 1);
    split(47, lo => arr(0), hi => arr(2));
    report "after " & integer'image(arr(0)) & " " & integer'image(arr(1)) & " " & integer'image(arr(2)) &
           " " & integer'image(r.count);
    add(nats(k), -2);
    report "nats " & integer'image(nats(1));
    add(nats(k), -3);
    report "not reached";
    wait;
  end process;
end architecture sim;
