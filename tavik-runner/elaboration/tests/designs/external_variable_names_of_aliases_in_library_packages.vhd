package var_pkg is
  type counter_t is protected
    procedure add(n : integer);
    impure function get return integer;
  end protected;
  shared variable hits : counter_t;
  alias hits_alias is hits;
  alias hits_again is hits_alias;
end package;
package body var_pkg is
  type counter_t is protected body
    variable total : integer := 0;
    procedure add(n : integer) is begin total := total + n; end procedure;
    impure function get return integer is begin return total; end function;
  end protected body;
end package body;

use work.var_pkg.all;
entity tb is end;
architecture sim of tb is
begin
  a : process
    alias h is <<variable @work.var_pkg.hits_alias : counter_t>>;
  begin
    h.add(5);
    wait for 1 ns;
    report "a sees " & integer'image(h.get);
    wait;
  end process;
  b : process
    alias h2 is <<variable @work.var_pkg.hits_again : counter_t>>;
  begin
    h2.add(7);
    wait for 2 ns;
    report "b sees " & integer'image(h2.get) & " direct " & integer'image(hits.get);
    wait;
  end process;
end architecture;
