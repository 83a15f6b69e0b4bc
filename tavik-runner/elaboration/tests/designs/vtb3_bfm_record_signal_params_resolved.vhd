-- A bus BFM built from procedures with signal parameters: a record of unconstrained vectors (address and
-- data widths chosen by the instance) passed as inout, a resolved tri-state data bus shared by the BFM and
-- a memory model, and checks of 'driving, 'last_value and 'last_event from the bench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_t is record
    addr : std_logic_vector;
    data : std_logic_vector;
    we, req : std_logic;
  end record;

  procedure bus_idle(signal b : inout bus_t);
  procedure bus_write(signal b : inout bus_t; signal ack : in std_logic; a, d : natural);
  procedure bus_read(signal b : inout bus_t; signal ack : in std_logic; a : natural;
                     variable d : out std_logic_vector);
end package;

package body bus_pkg is
  procedure bus_idle(signal b : inout bus_t) is
  begin
    b.addr <= (b.addr'range => '0');
    b.data <= (b.data'range => 'Z');
    b.we <= '0';
    b.req <= '0';
  end procedure;

  procedure bus_write(signal b : inout bus_t; signal ack : in std_logic; a, d : natural) is
  begin
    b.addr <= std_logic_vector(to_unsigned(a, b.addr'length));
    b.data <= std_logic_vector(to_unsigned(d, b.data'length));
    b.we <= '1';
    b.req <= '1';
    wait until ack = '1';
    bus_idle(b);
    wait until ack = '0';
  end procedure;

  procedure bus_read(signal b : inout bus_t; signal ack : in std_logic; a : natural;
                     variable d : out std_logic_vector) is
  begin
    b.addr <= std_logic_vector(to_unsigned(a, b.addr'length));
    b.data <= (b.data'range => 'Z');
    b.we <= '0';
    b.req <= '1';
    wait until ack = '1';
    d := b.data;
    bus_idle(b);
    wait until ack = '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal b : bus_t(addr(3 downto 0), data(11 downto 0));
  signal ack : std_logic := '0';
begin
  memory : process
    type mem_t is array (0 to 15) of std_logic_vector(11 downto 0);
    variable mem : mem_t := (others => x"000");
  begin
    b <= (addr => "ZZZZ", data => (11 downto 0 => 'Z'), we => 'Z', req => 'Z');
    loop
      wait until b.req = '1';
      wait for 2 ns;
      if b.we = '1' then
        mem(to_integer(unsigned(b.addr))) := b.data;
      else
        b.data <= mem(to_integer(unsigned(b.addr)));
      end if;
      ack <= '1';
      wait until b.req = '0';
      b.data <= (others => 'Z');
      ack <= '0';
    end loop;
  end process;

  master : process
    variable d : std_logic_vector(11 downto 0);
    variable errors : natural := 0;
    variable t_write : time;
  begin
    bus_idle(b);
    wait for 5 ns;
    for i in 0 to 5 loop
      bus_write(b, ack, i * 3 mod 16, i * 291 + 7);
    end loop;
    t_write := now;
    report "writes done at " & time'image(t_write) & ", data 'last_value " & to_hstring(b.data'last_value) &
      ", we event " & time'image(b.we'last_event) & " ago";
    for i in 5 downto 0 loop
      bus_read(b, ack, i * 3 mod 16, d);
      if to_integer(unsigned(d)) /= i * 291 + 7 then
        errors := errors + 1;
        report "read " & integer'image(i * 3 mod 16) & ": " & to_hstring(d) severity error;
      end if;
    end loop;
    bus_read(b, ack, 1, d);
    report "unwritten address reads " & to_hstring(d) & "; errors " & integer'image(errors) &
      "; resolved data now " & to_string(b.data) & ", addr width " & integer'image(b.addr'length) &
      ", done at " & time'image(now);
    wait;
  end process;
end architecture;
