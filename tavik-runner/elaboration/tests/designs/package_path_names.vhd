-- 'INSTANCE_NAME and 'PATH_NAME of library packages, also of a generic package in the body of its instance.
package gp is
  generic (n : integer := 1);
  procedure show;
end package;

package body gp is
  procedure show is
  begin
    report gp'instance_name & " | " & gp'path_name & " | " & integer'image(n);
  end procedure;
end package body;

package ip is new work.gp generic map (n => 2);

package plain is
  procedure show_plain;
end package;

package body plain is
  procedure show_plain is
  begin
    report plain'instance_name & " | " & plain'path_name;
  end procedure;
end package body;

use work.ip.all;
use work.plain.all;

entity tb is
end entity;

architecture a of tb is
begin
  process
  begin
    show;
    show_plain;
    report work.plain'path_name;
    wait;
  end process;
end architecture;
