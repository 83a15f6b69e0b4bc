library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package dut_pkg is
  type status_t is record
    busy  : std_logic;
    level : unsigned(3 downto 0);
    tag   : string(1 to 2);
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dut_pkg.all;
entity dut is
  port (clk : in std_logic);
end entity;
architecture rtl of dut is
  signal status : status_t := ('0', x"0", "ab");
begin
  process (clk)
  begin
    if rising_edge(clk) then
      status.busy <= not status.busy;
      status.level <= status.level + 3;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity probe is
  generic (NAME : string);
  port (b : in std_logic; l : in unsigned(3 downto 0) := x"f"; t : in string(1 to 2) := "--");
end entity;
architecture a of probe is
begin
  process (b, l)
  begin
    report NAME & " busy " & to_string(b) & " level " & to_string(l) & " tag " & t;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.dut_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.dut port map (clk);
  spy : block
    alias st is <<signal .tb.u.status : status_t>>;
    alias busy is <<signal .tb.u.status : status_t>>.busy;
  begin
    -- Fields of an external name, of an alias of one and aliases of fields as port actuals.
    p1 : entity work.probe generic map ("direct") port map (b => <<signal .tb.u.status : status_t>>.busy);
    p2 : entity work.probe generic map ("alias") port map (b => st.busy, l => st.level, t => st.tag);
    p3 : entity work.probe generic map ("field alias") port map (b => busy, l => st.level);
  end block;
  process
  begin
    for i in 1 to 2 loop
      wait until rising_edge(clk);
    end loop;
    wait for 1 ns;
    stop <= true;
    wait;
  end process;
end architecture;
