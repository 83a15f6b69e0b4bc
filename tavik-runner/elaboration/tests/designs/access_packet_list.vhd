library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type packet_t is record
    id      : natural;
    payload : std_logic_vector(31 downto 0);
    stamp   : time;
  end record;
  type packet_ptr is access packet_t;
  type packet_arr is array (natural range <>) of packet_t;
  type packet_arr_ptr is access packet_arr;
  type int_arr_ptr is access integer_vector;
  type str_ptr is access string;

  type cell_t;
  type cell_ptr is access cell_t;
  type cell_t is record
    pkt  : packet_ptr;
    prev : cell_ptr;
    next_cell : cell_ptr;
  end record;

  function to_bin(n : natural) return string is
  begin
    if n < 2 then
      return integer'image(n);
    end if;
    return to_bin(n / 2) & integer'image(n mod 2);
  end function;

  function repeat(s : string; n : natural) return string is
  begin
    if n = 0 then
      return "";
    end if;
    return s & repeat(s, n - 1);
  end function;

  impure function stamp_text return string is
  begin
    return "[" & time'image(now) & "]";
  end function;

  signal clk_period : time := 10 ns;
begin
  process
    variable head, tail, c, tmp : cell_ptr;
    variable p : packet_ptr;
    variable arr : packet_arr_ptr;
    variable ints : int_arr_ptr;
    variable s : str_ptr;
    variable l : line;
    variable n : natural := 0;
    variable total : natural := 0;
    variable t : time;
    variable ratio : integer;
  begin
    -- build a doubly linked list
    for i in 1 to 5 loop
      p := new packet_t'(id => i, payload => std_logic_vector(to_unsigned(i * 16#1111#, 32)), stamp => now);
      c := new cell_t'(pkt => p, prev => tail, next_cell => null);
      if tail /= null then
        tail.next_cell := c;
      else
        head := c;
      end if;
      tail := c;
      wait for clk_period;
    end loop;
    -- walk backwards
    c := tail;
    while c /= null loop
      write(l, c.pkt.id);
      write(l, string'(":"));
      hwrite(l, c.pkt.payload);
      write(l, string'("@"));
      write(l, c.pkt.stamp);
      write(l, ' ');
      c := c.prev;
    end loop;
    report "list: " & l.all;
    report "line length " & integer'image(l'length);
    deallocate(l);
    assert l = null report "deallocate leaves a value" severity error;
    -- remove the middle element (id 3)
    c := head;
    while c /= null loop
      if c.pkt.id = 3 then
        c.prev.next_cell := c.next_cell;
        c.next_cell.prev := c.prev;
        tmp := c.next_cell;
        deallocate(c.pkt);
        deallocate(c);
        c := tmp;
      else
        total := total + c.pkt.id;
        n := n + 1;
        c := c.next_cell;
      end if;
    end loop;
    report "after removal: n=" & integer'image(n) & " total=" & integer'image(total);
    -- free everything
    while head /= null loop
      tmp := head.next_cell;
      deallocate(head.pkt);
      deallocate(head);
      head := tmp;
    end loop;

    arr := new packet_arr(0 to 2);
    for i in arr'range loop
      arr(i) := (id => 100 + i, payload => (others => '1'), stamp => i * 1 ns);
    end loop;
    arr(1).payload(7 downto 0) := x"00";
    report "arr length " & integer'image(arr'length) & " arr(1) payload " & to_hstring(arr(1).payload) &
      " stamp " & time'image(arr.all(2).stamp);
    deallocate(arr);

    ints := new integer_vector'(3, 1, 4, 1, 5, 9, 2, 6);
    -- bubble sort in place through the access
    for i in ints'high downto ints'low + 1 loop
      for j in ints'low to i - 1 loop
        if ints(j) > ints(j + 1) then
          n := ints(j);
          ints(j) := ints(j + 1);
          ints(j + 1) := n;
        end if;
      end loop;
    end loop;
    write(l, string'("sorted:"));
    for i in ints'range loop
      write(l, ints(i), right, 3);
    end loop;
    writeline(output, l);

    s := new string'("hello");
    s.all(1) := 'H';
    report "s=" & s.all & " len=" & integer'image(s'length) & " bin(37)=" & to_bin(37) & " " & repeat("ab", 3) & "|";
    deallocate(s);
    s := new string(1 to 3);
    s.all := "xyz";
    report "new s " & s.all;

    t := 3 * clk_period + 2.5 ns;
    ratio := t / 1 ps;
    report "t=" & time'image(t) & " ratio=" & integer'image(ratio) & " t/clk=" & integer'image(t / clk_period);
    report "time units " & time'image(1 sec / 1000) & " " & time'image(2 min) & " " & time'image(clk_period * 1.5);
    report stamp_text & " done";
    report "max time " & boolean'image(time'high > 2 hr);
    wait;
  end process;
end architecture;
