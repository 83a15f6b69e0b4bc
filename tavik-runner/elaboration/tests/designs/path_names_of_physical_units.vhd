-- 'PATH_NAME and 'INSTANCE_NAME of physical units end with the unit's name, like those of enumeration
-- literals, in an architecture and in a package.
package phys is
  type weight is range 0 to 1e6 units mg; g = 1000 mg; kg = 1000 g; end units;
end package;

use work.phys.all;
entity tb is end;
architecture sim of tb is
  type dist is range 0 to 1000 units mm; cm = 10 mm; end units;
  type color is (red, green);
begin
  process
  begin
    report cm'path_name & " " & mm'instance_name & " " & green'path_name & " " & cm'simple_name;
    report kg'path_name & " " & mg'instance_name & " " & g'simple_name;
    wait;
  end process;
end;
