package conv is
  function img(e : integer) return string;
end package conv;
package body conv is
  function img(e : integer) return string is
  begin
    return integer'image(e);
  end function img;
end package body conv;
library utils;
use work.conv.all;
package int_stack is new utils.stack_gen generic map (element_t => integer, DEPTH => 4, image => img);
