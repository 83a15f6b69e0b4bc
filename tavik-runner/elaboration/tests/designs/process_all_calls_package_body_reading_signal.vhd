package gates is
  signal global_en : boolean := false;
  impure function enabled(x : integer) return integer;
end package;

package body gates is
  impure function enabled(x : integer) return integer is
  begin
    if global_en then
      return x;
    end if;
    return 0;
  end function;
end package body;

use work.gates.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, y : integer := 0;
begin
  comb: process (all)
  begin
    y <= enabled(a);
  end process;

  stim: process
  begin
    a <= 5;
    wait for 1 ns;
    global_en <= true;
    wait for 1 ns;
    report "y = " & integer'image(y);
    wait;
  end process;
end architecture;
