package pair_gp is
  generic (type t; function img (x : t) return string);
  type pair is record a, b : t; end record;
  function show (p : pair) return string;
end package;
package body pair_gp is
  function show (p : pair) return string is begin return "(" & img(p.a) & "," & img(p.b) & ")"; end function;
end package body;

package int_pair is new work.pair_gp generic map (t => integer, img => integer'image);

use work.int_pair.all;
package pair_of_pairs is new work.pair_gp generic map (t => work.int_pair.pair, img => work.int_pair.show);

entity tb is end entity;
architecture a of tb is
begin
  process
    variable p : work.pair_of_pairs.pair;
  begin
    p := (a => (1, 2), b => (3, 4));
    report work.pair_of_pairs.show(p);
    assert work.pair_of_pairs.show(p) = "((1,2),(3,4))" severity failure;
    wait;
  end process;
end architecture;
