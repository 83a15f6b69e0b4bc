-- Instruction memory: an asynchronous-read ROM. This architecture holds the boot image built by
-- a constant function.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;
use work.rv_prog_pkg.boot_image;

entity rv_imem is
  generic (
    DEPTH     : positive := 64;
    INIT_FILE : string   := "boot.hex"
  );
  port (
    load : in  std_ulogic;
    addr : in  std_ulogic_vector(clog2(DEPTH) - 1 downto 0);
    data : out word_t
  );
end entity rv_imem;

architecture rom_const of rv_imem is
  constant ROM : word_array_t(0 to DEPTH - 1) := boot_image(DEPTH);
begin
  data <= ROM(to_integer(unsigned(addr)));
end architecture rom_const;
