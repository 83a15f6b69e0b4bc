package checks is
  function bounded(x, limit : integer) return boolean;
  function bump(x : integer) return integer;
end package;

package body checks is
  function bounded(x, limit : integer) return boolean is
  begin
    return x <= limit;
  end function;
  function bump(x : integer) return integer is
  begin
    return x + 1;
  end function;
end package body;

use work.checks.all;

entity tb is
  generic (limit : integer := 10);
begin
  watch_bound: process (all)
  begin
    assert bounded(0, limit) report "bound broken";
  end process;
end entity;

architecture sim of tb is
  type int_array is array (0 to 2) of integer;
  signal a : int_array := (others => 0);
  signal y : int_array := (others => 0);
begin
  lanes: for i in 0 to 2 generate
    signal local : integer := 0;
  begin
    step: process (all)
    begin
      local <= bump(a(i)) + i;
    end process;
    copy: process (all)
    begin
      y(i) <= bump(local);
    end process;
  end generate;

  stim: process
  begin
    a <= (1, 2, 3);
    wait for 1 ns;
    report "y = " & integer'image(y(0)) & " " & integer'image(y(1)) & " " & integer'image(y(2));
    a(1) <= 20;
    wait for 1 ns;
    report "y = " & integer'image(y(0)) & " " & integer'image(y(1)) & " " & integer'image(y(2));
    wait;
  end process;
end architecture;
