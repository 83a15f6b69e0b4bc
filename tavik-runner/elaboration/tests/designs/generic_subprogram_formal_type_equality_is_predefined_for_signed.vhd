-- The equality that a generic subprogram's formal type brings is the predefined one of the actual type: for
-- signed it compares elements, so metavalues match and vectors of other lengths differ, unlike numeric_std.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  function same generic (type T) parameter (a, b : T) return boolean is
  begin
    return a = b;
  end function;
  function same_s is new same generic map (T => signed);
begin
  process
    variable x : signed(3 downto 0) := "01X0";
    variable y : signed(1 downto 0) := "01";
    variable z : signed(3 downto 0) := "0001";
  begin
    report "generic X: " & boolean'image(same_s(x, x));
    report "numeric X: " & boolean'image(x = x);
    report "generic len: " & boolean'image(same_s(y, z));
    report "numeric len: " & boolean'image(y = z);
    wait;
  end process;
end architecture;
