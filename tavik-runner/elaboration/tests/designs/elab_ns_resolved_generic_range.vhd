-- Resolved signals of integer subtypes whose range the generics give: a sum of the drivers' values in an
-- instance of each width and in the bodies of a generate over the loop parameter.
package sums is
  type integers is array (natural range <>) of integer;
  function sum(v : integers) return integer;
end package;

package body sums is
  function sum(v : integers) return integer is
    variable total : integer := 0;
  begin
    for i in v'range loop
      total := total + v(i);
    end loop;
    return total;
  end function;
end package body;

use work.sums.all;

entity adder is
  generic (n : natural);
end entity;

architecture a of adder is
  subtype bounded is sum integer range 0 to n * 10;
  signal total : bounded := 0;
begin
  total <= n;
  total <= 2 * n after 1 ns;
  g : for i in 1 to 2 generate
    subtype step is sum integer range 0 to i * n;
    signal part : step := 0;
  begin
    part <= i;
    part <= n - 1;
    process
    begin
      wait for 2 ns;
      report "n " & integer'image(n) & " part " & integer'image(i) & " = " & integer'image(part);
      wait;
    end process;
  end generate;
  process
  begin
    wait for 2 ns;
    report "n " & integer'image(n) & " total = " & integer'image(total);
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  small : entity work.adder generic map (n => 2);
  large : entity work.adder generic map (n => 5);
end architecture;
