-- A generic type whose actual's bounds read a generic of the enclosing instance: the ports and signals of
-- that type take the enclosing instance's value, not that of the instance's own generic in the same place.
library ieee;
use ieee.std_logic_1164.all;

entity fifo is
  generic (DEPTH : positive; type element_t; LATENCY : natural := 0);
  port (clk : in std_logic; d : in element_t; q : out element_t);
end entity;

architecture rtl of fifo is
  type store_t is array (0 to DEPTH - 1) of element_t;
  signal store : store_t;
  signal last : element_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      store <= d & store(0 to DEPTH - 2);
      last <= store(DEPTH - 1);
    end if;
  end process;
  q <= last;
  process
  begin
    wait for 0 ns;
    report "depth " & integer'image(DEPTH) & ", latency " & integer'image(LATENCY) & ", " &
      integer'image(store'length) & " slots";
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity lane is
  generic (ID : natural := 9; WIDTH : positive := 4);
end entity;

architecture rtl of lane is
  signal clk : std_logic := '0';
  signal d, q : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
begin
  u : entity work.fifo
    generic map (DEPTH => 2, element_t => std_logic_vector(WIDTH - 1 downto 0), LATENCY => 1)
    port map (clk => clk, d => d, q => q);
  process
  begin
    d <= (others => '1');
    d(0) <= '0';
    for k in 1 to 4 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
    end loop;
    report "lane " & integer'image(ID) & ": q = " & to_string(q) & " (" & integer'image(q'length) & " bits)";
    wait;
  end process;
end architecture;

entity tb is
  generic (W : positive := 6);
end entity;

architecture sim of tb is
begin
  a : entity work.lane generic map (ID => 1, WIDTH => 5);
  b : entity work.lane generic map (ID => 2, WIDTH => 3);
  c : entity work.lane generic map (ID => 3, WIDTH => W);
end architecture;
