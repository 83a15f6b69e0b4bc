-- Waits on composite signals that the process computes as it runs ('DELAYED of a record signal and of a
-- record port, a port actual converted by a function): a request/acknowledge handshake on a record, with
-- timeouts, and four instances of one listener, three of which resume in the same delta.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_t is record
    req  : std_logic;
    ack  : std_logic;
    data : std_logic_vector(7 downto 0);
  end record;
  type lane_t is record
    valid : boolean;
    level : integer range 0 to 255;
  end record;
  type lanes_t is array (0 to 3) of lane_t;
  function requested(b : bus_t) return boolean;
  function valid_count(l : lanes_t) return natural;
  function payload(b : bus_t) return std_logic_vector;
  function to_bus(v : std_logic_vector(15 downto 0)) return bus_t;
end package;

package body bus_pkg is
  function requested(b : bus_t) return boolean is
  begin
    return b.req = '1' and b.ack = '0';
  end function;
  function payload(b : bus_t) return std_logic_vector is
  begin
    return b.data;
  end function;
  function to_bus(v : std_logic_vector(15 downto 0)) return bus_t is
  begin
    return (v(8), v(9), v(7 downto 0));
  end function;
  function valid_count(l : lanes_t) return natural is
    variable n : natural := 0;
  begin
    for i in l'range loop
      if l(i).valid then n := n + 1; end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity listener is
  generic (name : character; tag : natural);
  port (b : in bus_t; seen : out natural);
end entity;

architecture rtl of listener is
begin
  process
    variable n : natural := 0;
  begin
    wait until to_integer(unsigned(payload(b'delayed(1 ns)))) > tag for 40 ns;
    n := n + 1;
    if n <= 3 then
      report name & " resumes " & natural'image(n) & " on " & to_hstring(payload(b'delayed(1 ns)));
    end if;
    seen <= n * 1000 + to_integer(unsigned(payload(b'delayed(1 ns))));
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is end;

architecture sim of tb is
  signal bus_s : bus_t := ('0', '0', x"00");
  signal v     : std_logic_vector(15 downto 0) := (others => '0');
  signal lanes : lanes_t := (others => (false, 0));
  signal seen_a, seen_b, seen_c, seen_d : natural := 0;
  signal got   : natural := 0;
  signal done  : boolean := false;
begin
  a : entity work.listener generic map (name => 'a', tag => 3) port map (bus_s, seen_a);
  b : entity work.listener generic map (name => 'b', tag => 3) port map (bus_s, seen_b);
  c : entity work.listener generic map (name => 'c', tag => 9) port map (bus_s, seen_c);
  d : entity work.listener generic map (name => 'd', tag => 60) port map (to_bus(v), seen_d);

  producer : process
  begin
    for i in 1 to 12 loop
      bus_s.data <= std_logic_vector(to_unsigned(i, 8));
      bus_s.req <= '1';
      wait until bus_s.ack = '1' for 20 ns;
      bus_s.req <= '0';
      wait for 3 ns;
    end loop;
    wait for 100 ns;
    done <= true;
    wait;
  end process;

  consumer : process
    variable total : natural := 0;
  begin
    wait until requested(bus_s'delayed(0 ns)) for 15 ns;
    if bus_s.req = '1' then
      total := total + to_integer(unsigned(bus_s.data));
      got <= total;
      if to_integer(unsigned(bus_s.data)) mod 4 /= 0 then
        bus_s.ack <= '1';
        wait until not requested(bus_s'delayed(0 ns)) and bus_s.req = '0';
        bus_s.ack <= '0';
      end if;
    end if;
  end process;

  stimulus : process
  begin
    for i in 0 to 40 loop
      v <= std_logic_vector(to_unsigned(i * 37 mod 65536, 16));
      lanes(i mod 4) <= (i mod 3 /= 0, i mod 256);
      wait for 4 ns;
    end loop;
    wait;
  end process;

  report_all : process
  begin
    wait until done;
    report "got " & natural'image(got) & " seen " & natural'image(seen_a) & " " & natural'image(seen_b) & " " &
      natural'image(seen_c) & " " & natural'image(seen_d);
    std.env.stop;
  end process;
end architecture;
