library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
entity tb is
end tb;
architecture a of tb is
  signal a, b, c, d, e : std_logic := '0';
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal cnt : integer := 0;
  procedure wait_edges(signal s : in std_logic; n : in natural; signal k : inout integer) is
  begin
    for i in 1 to n loop
      wait on s until s = '1';
      k <= k + 1;
    end loop;
  end wait_edges;
begin
  b <= transport a after 3 ns;
  c <= reject 2 ns inertial a after 4 ns;
  d <= a after 1 ns when sel = "00" else
       not a after 2 ns when sel = "01" else
       'X';
  with sel select
    e <= a and b after 1 ns when "00" | "11",
         a or c after 1 ns when "01",
         '-' when others;
  process
  begin
    a <= '1' after 5 ns, '0' after 6 ns, '1' after 10 ns, '0' after 20 ns, '1' after 30 ns;
    sel <= "01" after 15 ns, "11" after 25 ns, "10" after 35 ns;
    wait;
  end process;
  mon : process
  begin
    wait on a, b, c, d, e, sel;
    report std_logic'image(a) & std_logic'image(b) & std_logic'image(c) & std_logic'image(d)
      & std_logic'image(e) & " sel=" & std_logic'image(sel(1)) & std_logic'image(sel(0))
      & " cnt=" & integer'image(cnt) & " @" & time'image(now);
  end process;
  counter : process
  begin
    wait_edges(a, 3, cnt);
    wait for 0 ns;
    report "three edges at " & time'image(now) & " cnt " & integer'image(cnt);
    wait;
  end process;
end a;
