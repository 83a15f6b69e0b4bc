context vu_context is
  library ieee;
  use ieee.std_logic_1164.all;
  library vu;
  use vu.codec_pkg.all;
  use vu.queue_pkg.all;
  use vu.string_ops.all;
  use vu.dict_pkg.all;
  use vu.log_pkg.all;
end context;
