library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type bus_t is record
    addr  : unsigned;
    lanes : slv_array;
    valid : std_logic;
  end record;
  function lane_sum(b : bus_t) return natural;
end package;

package body bus_pkg is
  function lane_sum(b : bus_t) return natural is
    variable s : natural := 0;
  begin
    for i in b.lanes'range loop
      s := s + to_integer(unsigned(b.lanes(i)));
    end loop;
    return s;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity sink is
  port (clk : in std_logic; b : in bus_t; total : out natural);
end entity;

architecture rtl of sink is
begin
  process (clk)
    variable acc : natural := 0;
  begin
    if rising_edge(clk) and b.valid = '1' then
      acc := acc + lane_sum(b);
      total <= acc;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  subtype narrow_bus is bus_t(addr(7 downto 0), lanes(0 to 1)(3 downto 0));
  subtype wide_bus is bus_t(addr(15 downto 0), lanes(0 to 3)(7 downto 0));
  signal clk : std_logic := '0';
  signal nb : narrow_bus := (addr => x"00", lanes => (others => x"0"), valid => '0');
  signal wb : wide_bus := (addr => x"0000", lanes => (others => x"00"), valid => '0');
  signal n_total, w_total : natural;
begin
  u_narrow : entity work.sink port map (clk, nb, n_total);
  u_wide : entity work.sink port map (clk => clk, b => wb, total => w_total);

  process
  begin
    for i in 1 to 3 loop
      nb <= (addr => to_unsigned(i, 8), lanes => (std_logic_vector(to_unsigned(i, 4)), x"F"), valid => '1');
      wb.addr <= to_unsigned(i * 256, 16);
      wb.valid <= '1';
      for k in 0 to 3 loop
        wb.lanes(k) <= std_logic_vector(to_unsigned(i * 10 + k, 8));
      end loop;
      wait for 5 ns;
      clk <= '1';
      wait for 5 ns;
      report "cycle " & integer'image(i) & " narrow " & to_hstring(nb.addr) & " sum " & integer'image(lane_sum(nb))
        & " total " & integer'image(n_total) & ", wide " & to_hstring(wb.addr) & " sum " & integer'image(lane_sum(wb))
        & " total " & integer'image(w_total);
      clk <= '0';
    end loop;
    wait for 1 ns;
    report "totals " & integer'image(n_total) & " " & integer'image(w_total);
    assert n_total = 51 and w_total = 258 report "totals wrong" severity error;
    wait;
  end process;
end architecture;
