library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A classic Wishbone slave port: a cycle ends when the slave acknowledges it.
package wb_pkg is
  type wb_m2s_t is record
    cyc : std_logic;
    stb : std_logic;
    we  : std_logic;
    adr : unsigned(7 downto 0);
    dat : std_logic_vector(31 downto 0);
  end record;

  type wb_s2m_t is record
    ack : std_logic;
    dat : std_logic_vector(31 downto 0);
  end record;

  constant WB_IDLE : wb_m2s_t := ('0', '0', '0', x"00", x"00000000");
end package;
