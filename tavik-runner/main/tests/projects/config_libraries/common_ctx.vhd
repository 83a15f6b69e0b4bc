context common_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  library common;
  use common.types_pkg.all;
end context common_ctx;
