-- Three masters share a bus whose signal is a record of std_logic_vector fields, each resolved by
-- std_logic's resolution; BFM procedures drive it through an inout record parameter, release it with
-- 'Z', read back the resolved value; a process looks at 'driving and 'driving_value. A target entity on an
-- inout port of the same record drives its response fields from the other side.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package shared_bus_pkg is
  type bus_t is record
    addr : std_logic_vector(7 downto 0);
    data : std_logic_vector(7 downto 0);
    sel : std_logic;
    rdy : std_logic;
  end record;
  constant IDLE : bus_t := (addr => (others => 'Z'), data => (others => 'Z'), sel => 'Z', rdy => 'Z');
  procedure bus_write(signal b : inout bus_t; addr, data : std_logic_vector(7 downto 0); who : string);
  procedure bus_read(signal b : inout bus_t; addr : std_logic_vector(7 downto 0);
                     variable data : out std_logic_vector(7 downto 0); who : string);
end package;

package body shared_bus_pkg is
  procedure wait_ready(signal b : inout bus_t; who : string) is
  begin
    wait until b.rdy = '1' for 50 ns;
    assert b.rdy = '1' report who & ": no ready" severity error;
  end procedure;

  procedure bus_write(signal b : inout bus_t; addr, data : std_logic_vector(7 downto 0); who : string) is
  begin
    b.addr <= addr;
    b.data <= data;
    b.sel <= '1';
    wait_ready(b, who);
    b <= IDLE;
    wait until b.rdy /= '1';
  end procedure;

  procedure bus_read(signal b : inout bus_t; addr : std_logic_vector(7 downto 0);
                     variable data : out std_logic_vector(7 downto 0); who : string) is
  begin
    b.addr <= addr;
    b.sel <= '0';
    wait_ready(b, who);
    data := b.data;
    b <= IDLE;
    wait until b.rdy /= '1';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.shared_bus_pkg.all;

entity target is
  port (b : inout bus_t);
end entity;

architecture model of target is
begin
  b.addr <= (others => 'Z');
  process
    type mem_t is array (0 to 255) of std_logic_vector(7 downto 0);
    variable mem : mem_t := (others => x"00");
  begin
    b.data <= (others => 'Z');
    b.sel <= 'Z';
    b.rdy <= '0';
    wait until b.sel = '1' or b.sel = '0';
    wait for 5 ns;
    if b.sel = '1' then
      mem(to_integer(unsigned(b.addr))) := b.data;
    else
      b.data <= mem(to_integer(unsigned(b.addr)));
    end if;
    b.rdy <= '1';
    wait until b.sel = 'Z';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.shared_bus_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal b : bus_t := IDLE;
  signal t0, t1, t2 : natural := 0;
begin
  tgt : entity work.target port map (b => b);

  m0 : process
    variable d : std_logic_vector(7 downto 0);
  begin
    b <= IDLE;
    bus_write(b, x"10", x"5A", "m0");
    t0 <= 1;
    wait until t2 = 1;
    bus_read(b, x"20", d, "m0");
    report "m0 read " & to_hstring(d) & " from 20";
    wait for 1 ns;
    report "idle bus: addr=" & to_string(b.addr) & " sel=" & std_logic'image(b.sel) & " rdy="
      & std_logic'image(b.rdy);
    t0 <= 2;
    wait;
  end process;

  m1 : process
    variable d : std_logic_vector(7 downto 0);
  begin
    b <= IDLE;
    wait until t0 = 1;
    bus_read(b, x"10", d, "m1");
    report "m1 read " & to_hstring(d) & " from 10";
    bus_write(b, x"20", d xor x"FF", "m1");
    t1 <= 1;
    wait;
  end process;

  m2 : process
  begin
    b <= IDLE;
    wait until t1 = 1;
        b.addr <= x"0F";
    wait for 1 ns;
    report "m2 alone on addr: " & to_hstring(b.addr);
    b.addr <= (others => 'Z');
    t2 <= 1;
    wait until t0 = 2;
    b.addr <= x"F0";
    wait for 1 ns;
    report "m2 addr driving=" & boolean'image(b.addr'driving) & " value " & to_hstring(b.addr'driving_value);
    wait;
  end process;

  collide : process
  begin
    wait until t0 = 2;
    b.addr <= x"0F";
    wait for 2 ns;
    report "collision: " & to_string(b.addr);
    wait;
  end process;
end architecture;
