context soc_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  library oc_lib;
  use oc_lib.oc_pkg.all;
end context soc_ctx;
