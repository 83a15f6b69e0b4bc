-- Signal attributes on composites as monitors read them: 'last_value and 'last_event of a record signal
-- updated whole and by one element, 'event, 'last_value, 'last_event and 'active of a vector signal
-- parameter inside a procedure, 'stable(T) and 'quiet of a vector woken by its 'transaction (an event
-- exactly T after the previous one makes 'stable(T) false), and a record subtype with a resolution
-- function that sums two drivers' fields.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture bench of tb is
  type rec is record
    a : integer;
    b : std_logic_vector(1 downto 0);
  end record;
  type rec_array is array (natural range <>) of rec;
  function pick(v : rec_array) return rec is
    variable r : rec := (0, "00");
  begin
    for i in v'range loop
      r.a := r.a + v(i).a;
      r.b := r.b or v(i).b;
    end loop;
    return r;
  end function;
  subtype rrec is pick rec;
  signal r : rec := (0, "00");
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal shared_r : rrec := (0, "00");
  procedure watch(signal s : in std_logic_vector; name : string) is
  begin
    report name & " event " & boolean'image(s'event) & " last " & to_string(s'last_value) & " ago " &
      time'image(s'last_event) & " active " & boolean'image(s'active);
  end procedure;
begin
  d1 : shared_r <= (1, "01");
  d2 : shared_r <= (2, "10") after 1 ns;
  process
  begin
    wait for 2 ns;
    r <= (5, "11");
    v(2) <= '1';
    wait for 3 ns;
    r.b(0) <= '0';
    v <= transport "1111" after 1 ns;
    v(0) <= transport '0' after 2 ns;
    wait for 5 ns;
    wait;
  end process;
  process (r)
    variable lv : rec;
  begin
    lv := r'last_value;
    report "r " & integer'image(r.a) & " " & to_string(r.b) & " last " & integer'image(lv.a) & " " &
      to_string(lv.b) & " ago " & time'image(r'last_event);
  end process;
  process
  begin
    wait on v'transaction;
    watch(v, "v");
    report "v " & to_string(v) & " stable1ns " & boolean'image(v'stable(1 ns)) & " quiet " &
      boolean'image(v'quiet);
  end process;
  process (shared_r)
  begin
    report "shared " & integer'image(shared_r.a) & " " & to_string(shared_r.b);
  end process;
end architecture;
