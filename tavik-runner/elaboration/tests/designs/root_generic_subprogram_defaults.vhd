-- The top's generic subprograms, which nothing maps, stand for the subprograms their defaults name: a
-- package function, a predefined attribute function and an operator, called from a process and from a
-- function of the architecture.
package helpers is
  function bracket(x : integer) return string;
end package;

package body helpers is
  function bracket(x : integer) return string is
  begin
    return "<" & integer'image(x) & ">";
  end function;
end package body;

use work.helpers.all;

entity tb is
  generic (
    n : integer := 3;
    function fmt(x : integer) return string is bracket;
    function img(x : integer) return string is integer'image;
    function neg(x : integer) return integer is "-");
end entity;

architecture a of tb is
  function twice(x : integer) return string is
  begin
    return fmt(x) & fmt(2 * x);
  end function;
begin
  process
  begin
    report twice(n) & " " & img(neg(n));
    wait;
  end process;
end architecture;
