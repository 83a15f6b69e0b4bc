-- A small memory subsystem: the RAM component's generics and ports have other names than the entity's and
-- the configuration maps them; a debug tap is left open; two test configurations pick the RAM model.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package mem_pkg is
  component ram_c is
    generic (AW : positive := 4; DW : positive := 8);
    port (
      clock : in std_logic;
      write_en : in std_logic;
      address : in unsigned(AW - 1 downto 0);
      wdata : in std_logic_vector(DW - 1 downto 0);
      rdata : out std_logic_vector(DW - 1 downto 0));
  end component;
  component tap_c is
    port (probe : in std_logic_vector(7 downto 0); seen : out natural := 0);
  end component;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity ram is
  generic (ADDR_BITS : positive; DATA_BITS : positive; INIT_WORD : std_logic_vector := x"00");
  port (
    clk : in std_logic;
    we : in std_logic;
    a : in unsigned(ADDR_BITS - 1 downto 0);
    d : in std_logic_vector(DATA_BITS - 1 downto 0);
    q : out std_logic_vector(DATA_BITS - 1 downto 0));
end entity;

architecture async_read of ram is
  type mem_t is array (0 to 2 ** ADDR_BITS - 1) of std_logic_vector(DATA_BITS - 1 downto 0);
  signal mem : mem_t := (others => INIT_WORD);
begin
  process (clk) begin
    if rising_edge(clk) and we = '1' then
      mem(to_integer(a)) <= d;
    end if;
  end process;
  q <= mem(to_integer(a));
end architecture;

architecture sync_read of ram is
  type mem_t is array (0 to 2 ** ADDR_BITS - 1) of std_logic_vector(DATA_BITS - 1 downto 0);
begin
  process (clk)
    variable mem : mem_t := (others => INIT_WORD);
  begin
    if rising_edge(clk) then
      if we = '1' then
        mem(to_integer(a)) := d;
      end if;
      q <= mem(to_integer(a));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity tap is
  port (probe : in std_logic_vector(7 downto 0); seen : out natural := 0);
end entity;
architecture count of tap is
begin
  process (probe)
    variable n : natural := 0;
  begin
    n := n + 1;
    seen <= n;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mem_pkg.all;
entity top is
  generic (LATENCY : natural := 0);
end entity;
architecture bench of top is
  signal clk, we : std_logic := '0';
  signal addr : unsigned(3 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(7 downto 0) := (others => '0');
  signal seen : natural;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  mem : ram_c port map (clock => clk, write_en => we, address => addr, wdata => wdata, rdata => rdata);
  dbg : tap_c port map (probe => rdata, seen => seen);
  test : process
    variable errors : natural := 0;
  begin
    for i in 0 to 7 loop
      addr <= to_unsigned(i, 4);
      wdata <= std_logic_vector(to_unsigned(i * 17 + 3, 8));
      we <= '1';
      wait until rising_edge(clk);
    end loop;
    we <= '0';
    for i in 7 downto 0 loop
      addr <= to_unsigned(i, 4);
      wait until rising_edge(clk);
      for k in 1 to LATENCY loop
        wait until rising_edge(clk);
      end loop;
      wait for 1 ns;
      if rdata /= std_logic_vector(to_unsigned(i * 17 + 3, 8)) then
        errors := errors + 1;
        report "addr " & integer'image(i) & " read " & to_hstring(rdata) severity error;
      end if;
    end loop;
    addr <= to_unsigned(12, 4);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "unwritten word " & to_hstring(rdata) & ", errors " & integer'image(errors) & ", tap seen "
      & integer'image(seen);
    stop <= true;
    wait;
  end process;
end architecture;

configuration tb of top is
  for bench
    for mem : ram_c
      use entity work.ram(async_read)
        generic map (ADDR_BITS => AW, DATA_BITS => DW, INIT_WORD => x"EE")
        port map (clk => clock, we => write_en, a => address, d => wdata, q => rdata);
    end for;
    for dbg : tap_c use open; end for;
  end for;
end configuration;

configuration tb_sync of top is
  for bench
    for mem : ram_c
      use entity work.ram(sync_read)
        generic map (ADDR_BITS => AW, DATA_BITS => DW)
        port map (clock, write_en, address, wdata, rdata);
    end for;
    for dbg : tap_c use entity work.tap(count); end for;
  end for;
end configuration;
