library ieee;
use ieee.std_logic_1164.all;

entity inner is
  port (i : in std_logic; o : out std_logic);
end entity inner;

architecture rtl of inner is
begin
  o <= not i after 1 ns;
  mon : process (i)
  begin
    report "inner i=" & std_logic'image(i);
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal a, y : std_logic := '0';
  alias inner_i is <<signal .tb.u.i : std_logic>>;
  alias inner_o is <<signal .tb.u.o : std_logic>>;
begin
  u : entity work.inner port map (i => a, o => y);

  stim : process
  begin
    wait for 5 ns;
    inner_i <= force '1';
    wait for 5 ns;
    report "a=" & std_logic'image(a) & " y=" & std_logic'image(y) & " inner_i=" & std_logic'image(inner_i);
    a <= '1';
    wait for 5 ns;
    a <= '0';
    wait for 5 ns;
    inner_i <= release;
    wait for 5 ns;
    inner_o <= force 'Z';
    wait for 0 ns;
    report "y=" & std_logic'image(y) & " inner_o=" & std_logic'image(inner_o);
    wait for 5 ns;
    inner_o <= release;
    wait for 5 ns;
    report "end y=" & std_logic'image(y);
    wait;
  end process;

  mon_y : process (y)
  begin
    report "y " & std_logic'image(y);
  end process;
end architecture sim;
