-- a generic fifo over a formal generic package; aliases of packages and of types in package instances
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifox_generic_pkg is
  generic (WIDTH : positive; DEPTH : positive);
  subtype data_t is std_logic_vector(WIDTH - 1 downto 0);
  type mem_t is array (0 to DEPTH - 1) of data_t;
  function full_level return natural;
end package;

package body fifox_generic_pkg is
  function full_level return natural is
  begin
    return DEPTH;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
entity gfifo_x is
  generic (package cfg is new work.fifox_generic_pkg generic map (<>));
  port (clk : in std_logic; wr : in std_logic; din : in cfg.data_t; dout : out cfg.data_t; level : out natural);
end entity;

architecture rtl of gfifo_x is
  use cfg.all;
  signal mem : mem_t;
  signal wp, rp : natural range 0 to DEPTH - 1 := 0;
  signal n : natural range 0 to DEPTH := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if wr = '1' and n < full_level then
        mem(wp) <= din;
        wp <= (wp + 1) mod DEPTH;
        n <= n + 1;
      end if;
    end if;
  end process;
  dout <= mem(rp);
  level <= n;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
package fifo8x_pkg is new work.fifox_generic_pkg generic map (WIDTH => 8, DEPTH => 4);

library ieee;
use ieee.std_logic_1164.all;
use std.textio;
entity gfifo_tb_x is
end entity;

architecture tb of gfifo_tb_x is
  alias tio is std.textio;
  alias f8 is work.fifo8x_pkg;
  alias byte_t is f8.data_t;
  signal clk, wr : std_logic := '0';
  signal din, dout : byte_t;
  signal level : natural;
begin
  dut : entity work.gfifo_x generic map (cfg => work.fifo8x_pkg)
    port map (clk => clk, wr => wr, din => din, dout => dout, level => level);
  process
    variable l : tio.line;
  begin
    din <= x"11";
    wr <= '1';
    for i in 1 to 6 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    tio.write(l, string'("level "));
    tio.write(l, level);
    tio.writeline(tio.output, l);
    wait;
  end process;
end architecture;
