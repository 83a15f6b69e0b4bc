-- Package instances used through their declarations: generic types replaced by their actuals, arrays
-- over generic types with the operations of their actual element type, formal packages and boxes.
package pair_generic_pkg is
  generic (
    type element_t;
    default_value : element_t
  );

  type pair_t is record
    first, second : element_t;
  end record;

  type pair_array_t is array (natural range <>) of element_t;

  constant empty_pair : pair_t := (first => default_value, second => default_value);

  function make_pair(a, b : element_t) return pair_t;
  function swapped(p : pair_t) return pair_t;
end package pair_generic_pkg;

package body pair_generic_pkg is
  function make_pair(a, b : element_t) return pair_t is
  begin
    return (first => a, second => b);
  end function make_pair;

  function swapped(p : pair_t) return pair_t is
  begin
    return (first => p.second, second => p.first);
  end function swapped;
end package body pair_generic_pkg;

package integer_pair_pkg is new work.pair_generic_pkg
  generic map (element_t => integer, default_value => 0);

package pair_user_generic_pkg is
  generic (
    package pairs is new work.pair_generic_pkg generic map (<>)
  );

  function both(p : pairs.pair_t) return pairs.pair_array_t;
end package pair_user_generic_pkg;

package body pair_user_generic_pkg is
  function both(p : pairs.pair_t) return pairs.pair_array_t is
  begin
    return (0 => p.first, 1 => p.second);
  end function both;
end package body pair_user_generic_pkg;

package integer_pair_user_pkg is new work.pair_user_generic_pkg
  generic map (pairs => work.integer_pair_pkg);

use work.integer_pair_pkg.all;

entity pair_port is
  port (
    p : in pair_t := empty_pair;
    total : out integer
  );
end entity pair_port;

architecture rtl of pair_port is
  package boolean_pair_pkg is new work.pair_generic_pkg
    generic map (element_t => boolean, default_value => false);

  constant flags : boolean_pair_pkg.pair_t := boolean_pair_pkg.make_pair(true, false);
  constant values : pair_array_t(0 to 1) := work.integer_pair_user_pkg.both(make_pair(3, 4));
  constant ordered : boolean := values = values;
begin
  total <= p.first + swapped(p).first + values(1) when flags.first and ordered else 0;
end architecture rtl;
