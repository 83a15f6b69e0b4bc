-- Reports and assertions inside instances of generic subprograms name their own lines.
package scaling is
  function scaled generic (factor : integer) (x : integer) return integer;
end package;

package body scaling is
  function scaled generic (factor : integer) (x : integer) return integer is
  begin
    report "scaling " & integer'image(x);
    return x * factor;
  end function;
end package body;

use work.scaling.all;

entity tb is
end entity;

architecture sim of tb is
  function twice generic (n : integer) (x : integer) return integer is
  begin
    report "twice of " & integer'image(x);
    assert x < 100 report "too big" severity warning;
    return x * n;
  end function;

  procedure check generic (limit : integer) (x : integer) is
  begin
    if x > limit then
      report "over the limit: " & integer'image(x) severity error;
    end if;
  end procedure;

  function double is new twice generic map (n => 2);
  procedure check_ten is new check generic map (limit => 10);
  function tripled is new scaled generic map (factor => 3);
begin
  process
  begin
    report integer'image(double(200));
    check_ten(12);
    report integer'image(tripled(4));
    wait;
  end process;
end architecture;
