-- Good units beside a unit with a syntax error, a unit with an undeclared name and a unit that uses the
-- broken one.
package good1 is
  constant a : integer := 10;
end package good1;

package broken is
  constant b : integer := ;
end package broken;

package good2 is
  constant c : integer := 3;
end package good2;

entity bad_ent is
  port (o : out integer := undeclared);
end entity bad_ent;

use work.broken.all;
entity user is
end entity user;

architecture rtl of user is
begin
  process
  begin
    report "b=" & integer'image(b);
    wait;
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "a+c=" & integer'image(work.good1.a + work.good2.c);
    wait;
  end process;
end architecture sim;
