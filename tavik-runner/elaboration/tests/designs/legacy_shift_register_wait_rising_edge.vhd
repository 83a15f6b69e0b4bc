-- A serial-in parallel-out register and a shift counter in processes without
-- sensitivity lists that wait until rising_edge(clk), with std_logic_vector
-- counters + 1 through std_logic_unsigned, concurrent assertions of the
-- report-less form and reports that take the default severity.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity sipo is
  generic (WIDTH : positive := 8);
  port (clk, sin : in std_logic;
        pout : out std_logic_vector(WIDTH-1 downto 0);
        count : out std_logic_vector(3 downto 0));
end sipo;

architecture rtl of sipo is
  signal sr : std_logic_vector(WIDTH-1 downto 0) := (others => '0');
  signal cnt : std_logic_vector(3 downto 0) := "0000";
begin
  shift : process
  begin
    wait until rising_edge(clk);
    sr <= sr(WIDTH-2 downto 0) & sin;
    if cnt = WIDTH - 1 then
      cnt <= (others => '0');
    else
      cnt <= cnt + 1;
    end if;
  end process;
  pout <= sr;
  count <= cnt;
  assert cnt <= WIDTH - 1 severity failure;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end tb;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal sin : std_logic := '0';
  signal pout : std_logic_vector(7 downto 0);
  signal count : std_logic_vector(3 downto 0);
  constant stream : std_logic_vector(0 to 15) := x"B4E1";
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop else '0';
  dut : entity work.sipo port map (clk => clk, sin => sin, pout => pout, count => count);

  process
  begin
    for i in stream'range loop
      sin <= stream(i);
      wait until rising_edge(clk);
      wait for 1 ns;
      if count = 0 then
        report "byte complete: " & integer'image(conv_integer(pout));
      end if;
    end loop;
    assert pout /= x"E1" report "last byte E1" severity note;
    assert pout = x"E1";
    report "count at end " & integer'image(conv_integer(count));
    stop <= true;
    wait;
  end process;
end bench;
