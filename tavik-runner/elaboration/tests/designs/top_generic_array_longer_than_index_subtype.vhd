-- A -g value with more elements than the index subtype of the generic's array type holds: its right bound
-- fails the subtype check.
package neg_arrays is
  subtype neg is integer range -10 to -1;
  type nvec is array (neg range <>) of bit;
end package neg_arrays;

use work.neg_arrays.all;

entity tb is
  generic (nv : nvec := "1");
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "nv " & integer'image(nv'left) & " to " & integer'image(nv'right);
    wait;
  end process;
end architecture sim;
