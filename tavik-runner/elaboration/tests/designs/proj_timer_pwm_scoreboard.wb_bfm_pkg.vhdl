library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library periph_lib;
use periph_lib.wb_pkg.all;

package wb_bfm_pkg is
  procedure wb_write(constant addr : in natural; constant data : in std_logic_vector(31 downto 0);
                     signal clk : in std_logic; signal m2s : out wb_m2s_t; signal s2m : in wb_s2m_t);
  procedure wb_read(constant addr : in natural; variable data : out std_logic_vector(31 downto 0);
                    signal clk : in std_logic; signal m2s : out wb_m2s_t; signal s2m : in wb_s2m_t);
end package;

package body wb_bfm_pkg is
  procedure wb_write(constant addr : in natural; constant data : in std_logic_vector(31 downto 0);
                     signal clk : in std_logic; signal m2s : out wb_m2s_t; signal s2m : in wb_s2m_t) is
  begin
    m2s <= (cyc => '1', stb => '1', we => '1', adr => to_unsigned(addr, 8), dat => data);
    wait until rising_edge(clk) and s2m.ack = '1';
    m2s <= WB_IDLE;
  end procedure;

  procedure wb_read(constant addr : in natural; variable data : out std_logic_vector(31 downto 0);
                    signal clk : in std_logic; signal m2s : out wb_m2s_t; signal s2m : in wb_s2m_t) is
  begin
    m2s <= (cyc => '1', stb => '1', we => '0', adr => to_unsigned(addr, 8), dat => (others => '0'));
    wait until rising_edge(clk) and s2m.ack = '1';
    data := s2m.dat;
    m2s  <= WB_IDLE;
  end procedure;
end package body;
