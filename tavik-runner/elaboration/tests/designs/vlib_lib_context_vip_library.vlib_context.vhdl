context vlib_context is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use std.textio.all;
  library vlib;
  use vlib.strutil_pkg.all;
  use vlib.alertlog_pkg.all;
  use vlib.checks_pkg.all;
end context;
