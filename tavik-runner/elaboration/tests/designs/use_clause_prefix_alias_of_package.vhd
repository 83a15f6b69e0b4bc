-- Use clauses whose prefix is an alias of a package: a single name, an operator and `all`.
package shift_ops is
  function rotate(x : integer; n : natural) return integer;
  function rotate(x : bit_vector; n : natural) return bit_vector;
  function "-" (x : bit_vector) return bit_vector;
  constant lanes : positive := 4;
end package;

package body shift_ops is
  function rotate(x : integer; n : natural) return integer is
  begin
    return x * 2 ** n;
  end function;
  function rotate(x : bit_vector; n : natural) return bit_vector is
  begin
    return x rol n;
  end function;
  function "-" (x : bit_vector) return bit_vector is
  begin
    return not x;
  end function;
end package body;

package counters is
  generic (width : positive);
  subtype count_t is natural range 0 to 2 ** width - 1;
  function wrap(n : integer) return count_t;
end package;

package body counters is
  function wrap(n : integer) return count_t is
  begin
    return n mod 2 ** width;
  end function;
end package body;

package counters4 is new work.counters generic map (width => 4);

entity tb is
end entity;

architecture sim of tb is
  alias sh is work.shift_ops;
  alias c4 is work.counters4;
  use sh.rotate;
  use sh."-";
begin
  process
    use c4.all;
    variable v : bit_vector(3 downto 0) := "0011";
    variable c : count_t := 15;
  begin
    v := rotate(v, 1);
    report "rotate(v) = " & to_string(v) & ", rotate(3) = " & integer'image(rotate(3, 2));
    v := -v;
    report "-v = " & to_string(v) & ", lanes = " & integer'image(sh.lanes);
    c := wrap(c + 3);
    report "wrap = " & integer'image(c) & ", high = " & integer'image(count_t'high);
    wait;
  end process;
end architecture;
