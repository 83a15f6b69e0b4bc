library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package bus_pkg is
  type stream_t is record
    data  : std_logic_vector;
    keep  : std_logic_vector;
    valid : std_logic;
  end record;
  type word_arr is array (natural range <>) of std_logic_vector;
end package;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;
entity src is
  generic (W : positive := 8; INIT : word_arr := (x"11", x"22"));
  port (clk : in std_logic; s : out stream_t(data(W - 1 downto 0), keep(W / 8 - 1 downto 0)));
end entity;
architecture a of src is
begin
  process (clk)
    variable i : natural := 0;
  begin
    if rising_edge(clk) then
      s.data <= std_logic_vector(resize(unsigned(INIT(INIT'low + i mod INIT'length)), W));
      s.keep <= (others => '1');
      s.valid <= '1';
      i := i + 1;
    end if;
  end process;
  process begin
    report "W=" & integer'image(W) & " INIT'length=" & integer'image(INIT'length)
      & " elem'length=" & integer'image(INIT'element'length) & " keep'length=" & integer'image(s.keep'length);
    wait;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use work.bus_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal s8 : stream_t(data(7 downto 0), keep(0 downto 0));
  signal s16 : stream_t(data(15 downto 0), keep(1 downto 0));
begin
  u8 : entity work.src port map (clk, s8);
  u16 : entity work.src generic map (W => 16, INIT => (x"ABCD", x"0102", x"F00F")) port map (clk => clk, s => s16);
  process begin
    for k in 1 to 4 loop
      clk <= '1'; wait for 1 ns; clk <= '0'; wait for 1 ns;
      report "s8=" & to_hstring(s8.data) & " " & to_string(s8.keep) & std_logic'image(s8.valid)
        & " s16=" & to_hstring(s16.data) & " " & to_string(s16.keep);
    end loop;
    wait;
  end process;
end architecture;
