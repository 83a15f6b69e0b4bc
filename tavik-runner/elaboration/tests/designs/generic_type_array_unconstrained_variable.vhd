-- A variable of an array type declared over a generic type whose actual is an unconstrained array type
-- has no index ranges for its elements: the instance is refused with that reason, as a variable of the
-- generic type itself is. The instance with a constrained actual runs.
package buffer_pkg is
  generic (type t);
  type pair_t is array (1 to 2) of t;
  procedure keep (x : t);
end package;

package body buffer_pkg is
  procedure keep (x : t) is
    variable pair : pair_t;
  begin
    pair(1) := x;
    pair(2) := pair(1);
    report "kept";
  end procedure;
end package body;

entity tb is
end entity;

architecture test of tb is
  package fixed_buffer is new work.buffer_pkg generic map (t => bit_vector(3 downto 0));
  package open_buffer is new work.buffer_pkg generic map (t => bit_vector);
begin
  process
  begin
    fixed_buffer.keep("0101");
    open_buffer.keep("0101");
    wait;
  end process;
end architecture;
