library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity sram is
  generic (T_ACCESS : time := 7 ns);
  port (addr : in unsigned(3 downto 0); we : in std_logic; din : in std_logic_vector(7 downto 0);
        dout : out std_logic_vector(7 downto 0); ready : out std_logic);
end;
architecture behav of sram is
  type mem_t is array (0 to 15) of std_logic_vector(7 downto 0);
begin
  process (addr, we, din)
    variable mem : mem_t := (others => x"00");
  begin
    ready <= '0', '1' after T_ACCESS;
    if we = '1' then
      mem(to_integer(addr)) := din;
    end if;
    dout <= transport (others => 'X'), mem(to_integer(addr)) after T_ACCESS;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal addr : unsigned(3 downto 0) := x"0";
  signal we : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0) := x"00";
  signal ready : std_logic;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  mem : entity work.sram generic map (T_ACCESS => 13 ns) port map (addr, we, din, dout, ready);
  cpu : process
    variable waits : natural := 0;
    variable sum : unsigned(7 downto 0) := x"00";
  begin
    for i in 0 to 7 loop
      wait until rising_edge(clk);
      addr <= to_unsigned(i, 4); din <= std_logic_vector(to_unsigned(i * 3 + 1, 8)); we <= '1';
      wait until rising_edge(clk);
      we <= '0';
    end loop;
    for i in 0 to 7 loop
      wait until rising_edge(clk);
      addr <= to_unsigned(7 - i, 4);
      wait until rising_edge(clk);
      while ready /= '1' loop
        waits := waits + 1;
        wait until rising_edge(clk) for 100 ns;
      end loop;
      report "read " & integer'image(7 - i) & " = " & to_hstring(dout) & " after " & integer'image(waits) & " wait states at " & time'image(now);
      sum := sum + unsigned(dout);
    end loop;
    wait until ready = '0' for 30 ns;
    report "timeout path ready=" & std_logic'image(ready) & " sum=" & integer'image(to_integer(sum)) & " at " & time'image(now);
    assert sum = 92 report "sum wrong" severity failure;
    stop <= true;
    wait;
  end process;
end;
