library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_t is record
    addr  : unsigned;
    data  : std_logic_vector;
    valid : std_logic;
  end record;
  type bus_array is array (natural range <>) of bus_t;
  function idle(b : bus_t) return bus_t;
end package;
package body bus_pkg is
  function idle(b : bus_t) return bus_t is
    variable r : b'subtype;
  begin
    r := (addr => (b.addr'range => '0'), data => (b.data'range => '-'), valid => '0');
    return r;
  end function;
end package body;

package cnt_generic_pkg is
  generic (MAXV : positive; STEP : positive := 1);
  function nxt(x : natural) return natural;
end package;
package body cnt_generic_pkg is
  function nxt(x : natural) return natural is
  begin
    if x + STEP > MAXV then return 0; else return x + STEP; end if;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity master is
  generic (package cnt is new work.cnt_generic_pkg generic map (<>); ID : natural := 0);
  port (clk : in std_logic; m : out bus_t; seen : out natural);
end entity;
architecture rtl of master is
  signal n : natural := 0;
  signal shadow : m'subtype;
  constant ZERO_ADDR : m.addr'subtype := (others => '0');
begin
  process (clk)
    variable tmp : bus_t(addr(m.addr'range), data(m.data'range));
  begin
    if rising_edge(clk) then
      n <= cnt.nxt(n);
      tmp.addr := ZERO_ADDR + n;
      tmp.data := std_logic_vector(to_unsigned(ID * 16 + n, m.data'length));
      tmp.valid := '1' when n mod 2 = 0 else '0';
      shadow <= tmp;
    end if;
  end process;
  m <= shadow;
  seen <= n;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity tb is end entity;
architecture sim of tb is
  package c3 is new work.cnt_generic_pkg generic map (MAXV => 3);
  package c5 is new work.cnt_generic_pkg generic map (MAXV => 5, STEP => 2);
  signal clk : std_logic := '0';
  signal buses : bus_array(0 to 1)(addr(3 downto 0), data(7 downto 0));
  signal seen : integer_vector(0 to 1);
  signal forced : std_logic_vector(3 downto 0) := "0000";
begin
  m0: entity work.master generic map (cnt => c3, ID => 1) port map (clk, buses(0), seen(0));
  m1: entity work.master generic map (cnt => c5, ID => 2) port map (clk => clk, m => buses(1), seen => seen(1));
  clk <= not clk after 5 ns;
  process
    variable b : bus_t(addr(1 downto 0), data(0 to 2));
  begin
    wait for 42 ns;
    for i in buses'range loop
      report "bus" & integer'image(i) & " a=" & to_hstring(buses(i).addr) & " d=" & to_hstring(buses(i).data)
        & " v=" & std_logic'image(buses(i).valid) & " seen=" & integer'image(seen(i));
    end loop;
    b := idle(b);
    report "idle " & to_string(b.addr) & to_string(b.data) & std_logic'image(b.valid) & " " & integer'image(b.data'left);
    forced <= force "1010";
    wait for 1 ns;
    report "forced " & to_string(forced);
    forced <= "1111";
    wait for 1 ns;
    report "still " & to_string(forced);
    forced <= release;
    wait for 1 ns;
    report "released " & to_string(forced);
    std.env.stop;
  end process;
end architecture;
