library ieee; use ieee.std_logic_1164.all;
package pa is
  constant WIDTH : integer := 8;
  type color is (red, green, blue);
  function describe(c : color) return string;
end package;
package body pa is
  function describe(c : color) return string is begin return "color " & color'image(c); end function;
end package body;
library ieee; use ieee.std_logic_1164.all;
package pb is
  constant WIDTH : integer := 16;
  type light is (red, amber, green);
  function describe(l : light) return string;
  function "="(a, b : light) return boolean;
end package;
package body pb is
  function describe(l : light) return string is begin return "light " & light'image(l); end function;
  -- amber counts as equal to anything
  function "="(a, b : light) return boolean is
  begin
    return light'pos(a) = light'pos(b) or light'pos(a) = 1 or light'pos(b) = 1;
  end function;
end package body;
use work.all;
entity tb is end entity;
architecture sim of tb is
  use pa.all;
  signal c : color := green;
begin
  process
    use pb.all;
    variable l : light := red;
    type arr is array (color) of integer;
    variable a : arr := (red => 1, green => 2, blue => 3);
  begin
    report describe(blue) & " / " & describe(amber);
    report describe(color'(red)) & " / " & describe(light'(red));
    report "w=" & integer'image(pa.WIDTH * 2 + pb.WIDTH);
    report "a(green)=" & integer'image(a(green)) & " a(c)=" & integer'image(a(c));
    if l = amber then report "user eq amber"; end if;
    if l = green then report "bad"; else report "red/=green"; end if;
    if c = green then report "color eq"; end if;
    l := green;
    for i in light loop
      if i = l then report "hit " & light'image(i); end if;
    end loop;
    wait;
  end process;
end architecture;
