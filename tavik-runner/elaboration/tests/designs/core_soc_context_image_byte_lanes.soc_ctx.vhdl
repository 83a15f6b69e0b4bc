context soc_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  library soclib;
  use soclib.soc_pkg.all;
end context;
