-- A constant of a package declaration whose value leaves its subtype is reported in the package.
package helpers is
  function less(x : integer) return integer;
end;

package body helpers is
  function less(x : integer) return integer is
  begin
    return x - 4;
  end;
end;

use work.helpers.all;

package limits is
  constant span : integer := 3;
  constant low : natural := less(span);
end;

use work.limits.all;

entity tb is end;

architecture a of tb is
begin
  process begin
    report integer'image(span);
    wait;
  end process;
end;
