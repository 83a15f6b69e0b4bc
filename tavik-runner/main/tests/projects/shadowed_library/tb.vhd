library defs;
use defs.defs.all;

entity tb is
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "width=" & integer'image(WIDTH);
    wait;
  end process;
end architecture sim;
