context vl_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  library vl;
  use vl.log_pkg.all;
  use vl.byte_fmt_pkg.all;
end context;
