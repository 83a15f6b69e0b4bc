library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (N : natural := 200);
end entity;

architecture sim of tb is
  type state_t is (idle, busy, done);
  type entry_t is record
    id    : natural;
    count : integer;
    tag   : unsigned(15 downto 0);
    state : state_t;
    value : real;
    flags : std_logic_vector(3 downto 0);
  end record;
  type table_t is array (0 to 31) of entry_t;

  procedure step(e : inout entry_t; k : natural) is
  begin
    e.count := e.count + k mod 7 - 3;
    e.tag := e.tag + to_unsigned(k, 16);
    e.value := e.value * 0.5 + real(k mod 5);
    e.flags := e.flags(2 downto 0) & e.flags(3);
    case e.state is
      when idle => e.state := busy;
      when busy => if e.count > 10 then e.state := done; end if;
      when done => e.state := idle; e.count := 0;
    end case;
  end procedure;
begin
  process
    variable t : table_t;
    variable tmp : entry_t;
    variable check : integer := 0;
    variable dones : natural := 0;
    variable l : line;
  begin
    for i in t'range loop
      t(i) := (id => i, count => i mod 4, tag => to_unsigned(i * 97, 16), state => idle,
               value => real(i), flags => "0001");
    end loop;
    for it in 1 to N loop
      for i in t'range loop
        step(t(i), it + i);
        if t(i).state = done then
          dones := dones + 1;
        end if;
      end loop;
      tmp := t(it mod 32);
      t(it mod 32) := t((it * 5) mod 32);
      t((it * 5) mod 32) := tmp;
    end loop;
    for i in t'range loop
      check := (check * 13 + t(i).id + t(i).count + to_integer(t(i).tag)
                + state_t'pos(t(i).state) + integer(t(i).value * 8.0)
                + to_integer(unsigned(t(i).flags))) mod 1000003;
    end loop;
    write(l, string'("dones=") & integer'image(dones) & " check=" & integer'image(check));
    writeline(output, l);
    wait;
  end process;
end architecture;
