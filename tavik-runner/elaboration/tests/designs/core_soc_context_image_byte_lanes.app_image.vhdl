library ieee;
use ieee.std_logic_1164.all;
library soclib;
use soclib.soc_pkg.all;

-- the image a build flow generates from the application
package app_image is
  constant app_init_image : mem32_t := (
    x"00000001",
    x"00000003",
    x"00000007",
    x"0000000f",
    x"deadbeef",
    x"01234567",
    x"89abcdef",
    x"a5a5a5a5",
    x"5a5a5a5a",
    x"ffffffff"
  );
end package;
