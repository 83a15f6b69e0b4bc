package fmt_pkg is
  function default_image(x : integer) return string;
end package;
package body fmt_pkg is
  function default_image(x : integer) return string is
  begin
    return "<" & integer'image(x) & ">";
  end function;
end package body;

use work.fmt_pkg.all;
package counter_pkg is
  generic (
    START : integer := 0;
    function image(x : integer) return string is default_image
  );
  procedure show(n : integer);
end package;
package body counter_pkg is
  procedure show(n : integer) is
  begin
    report "value " & image(START + n);
  end procedure;
end package body;

entity tb is end entity;
architecture sim of tb is
  function plain(x : integer) return string is
  begin
    return integer'image(x);
  end function;
  package c1 is new work.counter_pkg generic map (START => 10);
  package c2 is new work.counter_pkg generic map (START => 20, image => plain);
begin
  process begin
    c1.show(1);
    c2.show(2);
    wait;
  end process;
end architecture;
