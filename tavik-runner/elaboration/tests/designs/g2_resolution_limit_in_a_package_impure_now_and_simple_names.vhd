package p is
  constant lim : delay_length := std.env.resolution_limit;
  impure function ticks return integer;
end package;

package body p is
  impure function ticks return integer is
  begin
    return now / lim;
  end function;
end package body;

use work.p.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : bit := '0';
  signal n : integer := 0;
begin
  clk <= not clk after 5 ps when now < 30 ps;
  n <= ticks when clk'event;
  assert now < 1 ns or ticks > 0 report "never";
  process (n)
  begin
    report "n " & integer'image(n) & " " & n'simple_name & " " & ticks'simple_name & " " & lim'simple_name
      & " " & work.p'simple_name & " " & tb'simple_name & " " & sim'simple_name;
  end process;
end architecture;
