-- Deferred constants of composite types: names outside the package read the value that the package body
-- gives, in processes, in functions of the package and in the declarations of a design entity.
package settings is
  type table is array (natural range <>) of integer;
  type pair is record low : integer; high : integer; end record;
  constant width : natural;
  constant init : bit_vector;
  constant tab : table;
  constant limits : pair;
  function tab_sum return integer;
end package;

package body settings is
  constant width : natural := 8;
  constant init : bit_vector := "1010";
  constant tab : table := (1, 2, 3);
  constant limits : pair := (low => -5, high => 5);

  function tab_sum return integer is
    variable sum : integer := 0;
  begin
    for i in tab'range loop
      sum := sum + tab(i);
    end loop;
    return sum;
  end function;
end package body;

use work.settings.all;

entity tb is
end entity;

architecture a of tb is
  signal s : bit_vector(init'range) := init;
  constant doubled : table(tab'range) := (tab(0) * 2, tab(1) * 2, tab(2) * 2);
begin
  process
    variable v : bit_vector(init'range) := init;
    variable p : pair := limits;
  begin
    report integer'image(width) & " " & to_string(v) & " " & to_string(s) & " " & integer'image(tab(2));
    report integer'image(tab'length) & " " & integer'image(tab_sum) & " " & integer'image(doubled(2));
    report integer'image(p.low) & " " & integer'image(limits.high) & " " & boolean'image(init = "1010");
    wait;
  end process;
end architecture;
