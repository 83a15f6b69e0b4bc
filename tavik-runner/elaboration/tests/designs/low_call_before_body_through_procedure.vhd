-- A package body constant calls a function whose body is elaborated, which calls a procedure whose body
-- comes after the constant: the procedure's call is the one that runs too early, and the error names it.
package p is
  procedure fill(x : out integer);
  function g return integer;
  constant D : integer;
end package;

package body p is
  function g return integer is
    variable v : integer;
  begin
    fill(v);
    return v;
  end function;
  constant D : integer := g;
  procedure fill(x : out integer) is
  begin
    x := 4;
  end procedure;
end package body;

use work.p.all;
entity tb is
end entity;

architecture a of tb is
begin
  process
  begin
    report "D = " & integer'image(D);
    wait;
  end process;
end architecture;
