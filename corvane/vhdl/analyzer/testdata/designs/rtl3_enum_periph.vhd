-- Peripheral decoding over an enumeration: arrays indexed by the enumeration and a subtype of it, generates over the type, its subtype and attribute ranges
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package r3e_pkg is
  type periph_t is (P_UART, P_GPIO, P_TIMER, P_SPI);
  subtype io_periph_t is periph_t range P_UART to P_TIMER;
  type req_t is record stb : std_ulogic; addr : unsigned(7 downto 0); end record;
  type req_arr_t is array (periph_t range <>) of req_t;
  type base_arr_t is array (periph_t) of unsigned(7 downto 0);
  constant BASES : base_arr_t := (P_UART => x"00", P_GPIO => x"10", P_TIMER => x"20", P_SPI => x"30");
  type en_arr_t is array (periph_t) of boolean;
end package;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.r3e_pkg.all;
entity r3e_dec is
  generic (EN : en_arr_t := (P_SPI => false, others => true));
  port (addr : in unsigned(7 downto 0); stb : in std_ulogic; reqs : out req_arr_t(periph_t); io : out req_arr_t(io_periph_t));
end entity;
architecture a of r3e_dec is
begin
  g : for p in periph_t generate
    en_g : if EN(p) generate
      reqs(p).stb <= stb when addr(7 downto 4) = BASES(p)(7 downto 4) else '0';
      reqs(p).addr <= addr - BASES(p);
    else generate
      reqs(p) <= (stb => '0', addr => (others => '0'));
    end generate;
  end generate;
  gi : for p in io_periph_t generate
    io(p) <= reqs(p);
  end generate;
  chk : for p in periph_t'succ(periph_t'low) to periph_t'high generate
    assert BASES(p) > BASES(periph_t'pred(p)) report "bases out of order at " & periph_t'image(p) severity failure;
  end generate;
end architecture;
