entity tb is
end entity tb;

architecture sim of tb is
  function resolve_sum (v : integer_vector) return integer is
    variable r : integer := 0;
  begin
    for i in v'range loop
      r := r + v(i);
    end loop;
    return r;
  end function;
  subtype sum_int is resolve_sum integer;
  signal en1, en2 : boolean := false;
  signal bus_s : sum_int bus := 0;
  signal reg_s : sum_int register := 0;
  disconnect bus_s : sum_int after 3 ns;
  disconnect others : sum_int after 1 ns;
begin
  b1 : block (en1)
  begin
    bus_s <= guarded 10;
    reg_s <= guarded 1;
  end block b1;
  b2 : block (en2)
  begin
    bus_s <= guarded 5;
    reg_s <= guarded 2;
  end block b2;

  process
  begin
    en1 <= true;
    wait for 1 ns;
    assert bus_s = 10 and reg_s = 1;
    en2 <= true;
    wait for 1 ns;
    assert bus_s = 15 and reg_s = 3;
    en1 <= false;
    wait for 2 ns;
    assert bus_s = 15 report "bus still driven by b1 before 3 ns: " & integer'image(bus_s);
    assert reg_s = 2 report "reg after 1 ns: " & integer'image(reg_s);
    wait for 2 ns;
    assert bus_s = 5 report "bus after disconnect: " & integer'image(bus_s);
    en2 <= false;
    wait for 5 ns;
    assert bus_s = 0 report "bus with no drivers: " & integer'image(bus_s);
    assert reg_s = 2 report "register keeps its value: " & integer'image(reg_s);
    report "bus " & integer'image(bus_s) & " reg " & integer'image(reg_s);
    wait;
  end process;
end architecture sim;
