library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package glob_pkg is
  signal irq : std_logic := '0';
  signal tick_count : natural := 0;
  constant VERSION : string := "1.2";
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.glob_pkg.all;
entity dut is
  port (clk : in std_logic; rst : in std_logic; q : out unsigned(3 downto 0));
end entity;
architecture rtl of dut is
  signal state : unsigned(3 downto 0) := x"0";
  signal enable : std_logic := '1';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= x"0";
      elsif enable = '1' then
        state <= state + 1;
        tick_count <= tick_count + 1;
      end if;
      if state = x"5" then irq <= '1'; else irq <= '0'; end if;
    end if;
  end process;
  q <= state;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal clk, rst : std_logic := '0';
  signal q : unsigned(3 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.dut port map (clk, rst, q);
  process
    alias en is <<signal .tb.u.enable : std_logic>>;
    alias st is <<signal .tb.u.state : unsigned(3 downto 0)>>;
    alias irq is <<signal @work.glob_pkg.irq : std_logic>>;
    alias ticks is <<signal @work.glob_pkg.tick_count : natural>>;
    alias ver is <<constant @work.glob_pkg.VERSION : string>>;
  begin
    report "version " & ver;
    wait until irq = '1';
    report "irq at " & time'image(now) & " q=" & to_string(q) & " ticks " & integer'image(ticks);
    en <= force '0';
    for i in 1 to 3 loop wait until rising_edge(clk); end loop;
    report "frozen q=" & to_string(q) & " en=" & to_string(en);
    en <= release;
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "released q=" & to_string(q) & " last " & to_string(st'last_value) & " ev " & boolean'image(st'event);
    st <= force x"e";
    wait for 1 ns;
    report "forced q=" & to_string(q);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "still forced q=" & to_string(q);
    st <= release;
    wait until rising_edge(clk);
    wait for 1 ns;
    report "after release q=" & to_string(q) & " ticks " & integer'image(ticks);
    q <= force x"a";
    wait for 1 ns;
    report "port forced q=" & to_string(q);
    q <= release;
    wait for 1 ns;
    report "port released q=" & to_string(q);
    stop <= true;
    wait;
  end process;
end architecture;
