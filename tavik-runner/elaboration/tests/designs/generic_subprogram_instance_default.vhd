package conv_pkg is
  function identity generic (type t) parameter (x : t) return t;
  function int_identity is new identity generic map (t => integer);
  alias same_int is int_identity [integer return integer];
  function twice(x : integer) return integer;
  alias double is twice [integer return integer];
end package;
package body conv_pkg is
  function identity generic (type t) parameter (x : t) return t is
  begin
    return x;
  end function;
  function twice(x : integer) return integer is
  begin
    return 2 * x;
  end function;
end package body;

-- Named defaults: an instance of a generic function, an alias of one, an alias of a plain function.
use work.conv_pkg.all;
package apply_pkg is
  generic (
    function first(x : integer) return integer is int_identity;
    function second(x : integer) return integer is same_int;
    function third(x : integer) return integer is work.conv_pkg.double
  );
  function apply_all(x : integer) return integer;
end package;
package body apply_pkg is
  function apply_all(x : integer) return integer is
  begin
    return first(x) + 10 * second(x) + 100 * third(x);
  end function;
end package body;

entity tb is end entity;
architecture sim of tb is
  package defaults is new work.apply_pkg;
  package swapped is new work.apply_pkg generic map (first => work.conv_pkg.twice);
begin
  process begin
    report "defaults " & integer'image(defaults.apply_all(3));
    report "swapped " & integer'image(swapped.apply_all(3));
    wait;
  end process;
end architecture;
