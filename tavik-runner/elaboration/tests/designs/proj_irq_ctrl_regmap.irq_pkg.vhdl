library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library regs_lib;
use regs_lib.reg_pkg.all;

package irq_pkg is
  constant MAX_SOURCES : positive := 32;
  constant IRQ_ID      : word_t := x"1C0F0100";

  function source_mask(n : positive) return word_t;
  function irq_map(n : positive) return reg_map_t;
end package;

package body irq_pkg is
  function source_mask(n : positive) return word_t is
    variable m : word_t := (others => '0');
  begin
    m(n - 1 downto 0) := (others => '1');
    return m;
  end function;

  -- The controller's registers for n sources.
  function irq_map(n : positive) return reg_map_t is
    constant m : word_t := source_mask(n);
    constant z : word_t := (others => '0');
  begin
    return (
      (pad("ID"),      16#00#, RO,    IRQ_ID or std_logic_vector(to_unsigned(n, 32)), z),
      (pad("ENABLE"),  16#04#, RW,    z, m),
      (pad("PENDING"), 16#08#, W1C,   z, m),
      (pad("EDGE"),    16#0C#, RW,    m, m),
      (pad("ACTIVE"),  16#10#, RO,    z, z),
      (pad("CLAIM"),   16#14#, RO,    z, z),
      (pad("SWTRIG"),  16#18#, PULSE, z, m),
      (pad("SCRATCH"), 16#1C#, RW,    x"00C0FFEE", x"FFFFFFFF")
    );
  end function;
end package body;
