-- A record with an array of unconstrained arrays as a field, constrained at an array of such records and driven through out ports in a generate; 'subtype of an unconstrained port.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type mem_t is array (natural range <>) of std_logic_vector;
  type bus_t is record
    addr : unsigned;
    lanes : mem_t;
    valid : std_logic;
  end record;
  type bus_arr is array (natural range <>) of bus_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity drv is
  port (b : out bus_t; n : out natural);
end entity;
architecture a of drv is
begin
  process
    variable v : b'subtype;
  begin
    n <= b.lanes'length;
    v.addr := (others => '1');
    for i in v.lanes'range loop
      v.lanes(i) := std_logic_vector(to_unsigned(i * 3, v.lanes(0)'length));
    end loop;
    v.valid := '1';
    b <= v;
    wait for 1 ns;
    b.lanes(b.lanes'low) <= (b.lanes(0)'range => 'Z');
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity tb is
end entity;
architecture t of tb is
  signal bb : bus_arr(0 to 1)(addr(3 downto 0), lanes(0 to 2)(5 downto 0));
  signal n0, n1 : natural;
begin
  g : for k in bb'range generate
    u : entity work.drv port map (b => bb(k), n => open);
  end generate;
  process
  begin
    wait for 0 ns; wait for 0 ns;
    report "addr=" & to_string(bb(1).addr) & " lane2=" & to_string(bb(1).lanes(2)) & " v=" & std_logic'image(bb(0).valid);
    report "elem " & integer'image(bb(1).lanes'length) & " " & integer'image(bb(0).lanes'element'length);
    wait for 1 ns;
    report "lane0=" & to_string(bb(0).lanes(0)) & " same " & boolean'image(bb(0) = bb(1));
    wait;
  end process;
end architecture;
