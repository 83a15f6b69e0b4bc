library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity ram16x8 is
  port (
    clk  : in std_logic;
    we   : in std_logic;
    addr : in std_logic_vector(3 downto 0);
    di   : in std_logic_vector(7 downto 0);
    do   : out std_logic_vector(7 downto 0)
  );
end entity;

architecture syn of ram16x8 is
  type ram_type is array (15 downto 0) of std_logic_vector(7 downto 0);
  signal ram : ram_type := (others => (others => '0'));
  signal read_addr : std_logic_vector(3 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if we = '1' then
        ram(conv_integer(addr)) <= di;
      end if;
      read_addr <= addr;
    end if;
  end process;
  do <= ram(conv_integer(read_addr));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, we : std_logic := '0';
  signal addr : std_logic_vector(3 downto 0) := (others => '0');
  signal di, do : std_logic_vector(7 downto 0) := (others => '0');
  procedure tick(signal c : out std_logic) is
  begin
    c <= '1';
    wait for 5 ns;
    c <= '0';
    wait for 5 ns;
  end procedure;
begin
  dut : entity work.ram16x8 port map (clk, we, addr, di, do);

  process
    variable errors : integer := 0;
  begin
    we <= '1';
    for i in 0 to 15 loop
      addr <= conv_std_logic_vector(i, 4);
      di <= conv_std_logic_vector(i * 17 + 3, 8);
      tick(clk);
    end loop;
    we <= '0';
    for i in 15 downto 0 loop
      addr <= conv_std_logic_vector(i, 4);
      tick(clk);
      if do /= conv_std_logic_vector(i * 17 + 3, 8) then
        errors := errors + 1;
        report "mismatch at " & integer'image(i);
      end if;
    end loop;
    addr <= "0111";
    di <= x"5A";
    we <= '1';
    tick(clk);
    report "write-first read at 7: " & integer'image(conv_integer(do));
    report "errors " & integer'image(errors);
    wait;
  end process;
end architecture;
