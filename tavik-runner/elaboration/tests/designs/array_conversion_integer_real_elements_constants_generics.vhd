-- Conversions between integer and real arrays in package constants, a generic default, an architecture
-- constant and a function result: halves round away from zero.
package k is
  type ints_t is array (natural range <>) of integer;
  type reals_t is array (natural range <>) of real;
  constant ci : ints_t(0 to 1) := (5, -6);
  constant creals : reals_t := reals_t(ci);
  constant back : ints_t := ints_t(reals_t'(1.5, -0.5));
end package k;

use work.k.all;
entity tb is
  generic (g : reals_t := reals_t(ints_t'(7, 8)));
end entity tb;

architecture sim of tb is
  constant local : ints_t := ints_t(creals);
  function f (x : ints_t) return reals_t is
  begin
    return reals_t(x);
  end function;
  constant fr : reals_t := f((9, 10));
begin
  process
  begin
    report "creals " & real'image(creals(0)) & " " & real'image(creals(1));
    report "back " & integer'image(back(0)) & " " & integer'image(back(1));
    report "g " & real'image(g(0)) & " " & real'image(g(1));
    report "local " & integer'image(local(0)) & " " & integer'image(local(1));
    report "fr " & real'image(fr(0)) & " " & real'image(fr(1)) & " " & integer'image(fr'left);
    wait;
  end process;
end architecture sim;
