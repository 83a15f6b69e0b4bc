-- unconstrained ports through 3 levels of hierarchy
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type bus_t is record
    addr : unsigned;
    data : std_logic_vector;
    valid : std_logic;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity leaf is
  port (clk : in std_logic; i : in bus_t; o : out bus_t; lanes : in slv_array; sum : out unsigned);
end entity;
architecture rtl of leaf is
begin
  process (clk)
    variable acc : unsigned(sum'range);
  begin
    if rising_edge(clk) then
      o.addr <= i.addr + 1;
      o.data <= not i.data;
      o.valid <= i.valid;
      acc := (others => '0');
      for k in lanes'range loop
        acc := acc + resize(unsigned(lanes(k)), acc'length);
      end loop;
      sum <= acc;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity mid is
  port (clk : in std_logic; i : in bus_t; o : out bus_t; lanes : in slv_array; sum : out unsigned);
end entity;
architecture rtl of mid is
begin
  u : entity work.leaf port map (clk => clk, i => i, o => o, lanes => lanes, sum => sum);
  process
  begin
    wait for 1 ns;
    report "mid: addr'length=" & integer'image(i.addr'length) & " data'length=" & integer'image(i.data'length)
      & " lanes=" & integer'image(lanes'length)
      & "x" & integer'image(lanes'element'length) & " sum'left=" & integer'image(sum'left);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity top is
  port (clk : in std_logic; i : in bus_t; o : out bus_t; lanes : in slv_array; sum : out unsigned);
end entity;
architecture rtl of top is
begin
  u : entity work.mid port map (clk, i, o, lanes, sum);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is end;
architecture sim of tb is
  subtype my_bus is bus_t(addr(11 downto 0), data(15 downto 0));
  signal clk : std_logic := '0';
  signal bi, bo : my_bus;
  signal lanes : slv_array(1 to 3)(3 downto 0);
  signal sum : unsigned(9 downto 0);
  signal stop_clk : boolean := false;
begin
  clk <= not clk after 5 ns when not stop_clk;
  dut : entity work.top port map (clk => clk, i => bi, o => bo, lanes => lanes, sum => sum);
  process
  begin
    bi <= (addr => x"0FF", data => x"00F0", valid => '1');
    lanes <= ("1111", "0001", x"A");
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "bo.addr=" & to_hstring(bo.addr) & " bo.data=" & to_hstring(bo.data) & " valid=" & std_logic'image(bo.valid);
    report "sum=" & integer'image(to_integer(sum));
    assert bo.addr = x"100" report "addr mismatch" severity error;
    assert sum = 26 report "sum mismatch" severity error;
    stop_clk <= true;
    wait;
  end process;
end architecture;
