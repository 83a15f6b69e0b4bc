-- A configuration package of old projects: constants computed with the
-- Synopsys functions (a hex literal qualified so that + is the
-- std_logic_unsigned one, conv_integer, conv_std_logic_vector of negative
-- values, ext, sxt) filling a ROM, and a generic whose default is one of
-- them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

package cfg is
  constant ADDR_W : integer := 3;
  constant BASE : std_logic_vector(7 downto 0) := std_logic_vector'(x"10") + 1;
  constant LIMIT : integer := conv_integer(BASE) * 2;
  type rom_t is array (0 to 2**ADDR_W - 1) of std_logic_vector(7 downto 0);
  constant ROM : rom_t := (conv_std_logic_vector(3, 8), conv_std_logic_vector(-1, 8), x"5A", BASE,
                           conv_std_logic_vector(LIMIT, 8), ext("101", 8), sxt("101", 8), others => x"00");
end cfg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use work.cfg.all;

entity rom_rd is
  generic (OFFSET : std_logic_vector(7 downto 0) := BASE);
  port (addr : in std_logic_vector(ADDR_W - 1 downto 0);
        data : out std_logic_vector(7 downto 0));
end rom_rd;

architecture rtl of rom_rd is
begin
  data <= ROM(conv_integer(addr)) + OFFSET;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use work.cfg.all;

entity tb is
end tb;

architecture bench of tb is
  signal addr : std_logic_vector(ADDR_W - 1 downto 0) := (others => '0');
  signal d0, d1 : std_logic_vector(7 downto 0);
begin
  u0 : entity work.rom_rd generic map (OFFSET => x"00") port map (addr, d0);
  u1 : entity work.rom_rd port map (addr, d1);
  process
  begin
    for i in 0 to 2**ADDR_W - 1 loop
      addr <= conv_std_logic_vector(i, ADDR_W);
      wait for 1 ns;
      report "rom(" & integer'image(i) & ") = " & integer'image(conv_integer(d0)) & ", + base = "
        & integer'image(conv_integer(d1));
    end loop;
    wait;
  end process;
end bench;
