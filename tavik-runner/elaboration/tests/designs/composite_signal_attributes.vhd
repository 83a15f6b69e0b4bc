library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture a of tb is
  signal v : std_logic_vector(3 downto 0) := "0000";
  type rec is record
    a : integer;
    b : bit;
  end record;
  signal r : rec := (0, '0');
  type int_arr is array (natural range <>) of integer;
  function wired_sum(d : int_arr) return integer is
    variable s : integer := 0;
  begin
    for i in d'range loop
      s := s + d(i);
    end loop;
    return s;
  end function;
  subtype sum_int is wired_sum integer;
  signal bus_s : sum_int := 0;
begin
  bus_s <= 3;
  bus_s <= 4 after 2 ns;
  process
  begin
    v <= "0101" after 5 ns;
    r.a <= 9 after 3 ns;
    wait for 6 ns;
    report "v=" & to_string(v) & " last=" & to_string(v'last_value) & " stable=" & boolean'image(v'stable(2 ns));
    report "r.a=" & integer'image(r.a) & " r last_event=" & time'image(r'last_event) & " bus=" & integer'image(bus_s);
    v(0) <= '0';
    wait on v;
    report "event=" & boolean'image(v'event) & " v=" & to_string(v) & " last=" & to_string(v'last_value);
    wait for 0 ns;
    report "event after delta=" & boolean'image(v'event) & " stable=" & boolean'image(v'stable);
    wait;
  end process;
end architecture;
