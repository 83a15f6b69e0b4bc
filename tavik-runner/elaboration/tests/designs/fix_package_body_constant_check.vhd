-- A constant of a package body whose value leaves its subtype is reported in the package.
package counts is
  function start return integer;
  constant first : integer;
end;

package body counts is
  function start return integer is
  begin
    return -1;
  end;
  constant first : integer := 5;
  constant level : natural := start;
end;

use work.counts.all;

entity tb is end;

architecture a of tb is
begin
  b : block
  begin
    process begin
      report integer'image(first);
      wait;
    end process;
  end block;
end;
