-- A shared bus as an inout record of resolved elements: a data vector, an
-- open-drain acknowledge pulled high by a weak driver, and a request line.
-- Two agents and a memory all drive the same record signal through inout
-- ports; each releases with 'Z' and the bench checks the resolved values.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type shared_bus is record
    data : std_logic_vector(7 downto 0);
    addr : std_logic_vector(3 downto 0);
    req  : std_logic;
    ack  : std_logic;
  end record;
  constant BUS_RELEASE : shared_bus := (data => (others => 'Z'), addr => (others => 'Z'), req => 'Z', ack => 'Z');
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity bus_memory is
  port (b : inout shared_bus := BUS_RELEASE);
end entity;

architecture model of bus_memory is
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
begin
  process
    variable mem : mem_t := (others => x"00");
    variable a : natural;
  begin
    b <= BUS_RELEASE;
    loop
      wait until b.req = '1' or b.req = 'H';
      wait for 2 ns;
      a := to_integer(unsigned(to_x01(b.addr)));
      if b.data = "ZZZZZZZZ" then         -- a read: nobody drives data
        b.data <= mem(a);
      else
        mem(a) := to_x01(b.data);
      end if;
      b.ack <= '0';                       -- open drain: pull low
      wait until b.req = 'Z' or b.req = 'L' or b.req = '0';
      b <= BUS_RELEASE;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity bus_agent is
  generic (ID : natural; BASE : natural);
  port (b : inout shared_bus; go : in boolean; sum : out natural);
end entity;

architecture bfm of bus_agent is
begin
  process
    procedure cycle(a : natural; d : std_logic_vector(7 downto 0); write : boolean; result : out std_logic_vector(7 downto 0)) is
    begin
      b.addr <= std_logic_vector(to_unsigned(a, 4));
      if write then b.data <= d; end if;
      b.req <= '1';
      wait until b.ack = '0';
      result := b.data;
      b.req <= 'Z';
      b.addr <= (others => 'Z');
      b.data <= (others => 'Z');
      wait until b.ack /= '0';
    end procedure;
    variable r : std_logic_vector(7 downto 0);
    variable total : natural := 0;
  begin
    b <= BUS_RELEASE;
    wait until go;
    for i in 0 to 3 loop
      cycle(BASE + i, std_logic_vector(to_unsigned(ID * 16 + i, 8)), true, r);
    end loop;
    for i in 0 to 3 loop
      cycle(BASE + i, x"00", false, r);
      total := total + to_integer(unsigned(r));
    end loop;
    sum <= total;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal b : shared_bus;
  signal go1, go2 : boolean := false;
  signal sum1, sum2 : natural := 0;
begin
  b.ack <= 'H';                           -- the pull-up
  mem : entity work.bus_memory port map (b => b);
  a1 : entity work.bus_agent generic map (ID => 1, BASE => 0) port map (b => b, go => go1, sum => sum1);
  a2 : entity work.bus_agent generic map (ID => 2, BASE => 8) port map (b => b, go => go2, sum => sum2);

  process
  begin
    wait for 1 ns;
    report "idle bus: ack " & std_logic'image(b.ack) & ", data " & to_string(b.data) & ", req " & std_logic'image(b.req);
    assert b.ack = 'H' and b.data = "ZZZZZZZZ" severity error;
    go1 <= true;
    wait until sum1'event;
    go2 <= true;
    wait until sum2'event;
    report "agent sums " & integer'image(sum1) & " and " & integer'image(sum2) & " at " & time'image(now);
    assert sum1 = 16 * 4 + 6 and sum2 = 32 * 4 + 6 severity error;
    wait;
  end process;
end architecture;
