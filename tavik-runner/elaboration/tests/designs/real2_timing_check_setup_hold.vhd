-- Timing checks in a vendor-style register model: setup with 'last_event, hold with 'stable and
-- 'delayed, minimum pulse width with 'last_value, violations drive X on the output
library ieee;
use ieee.std_logic_1164.all;

entity dff_tc is
  generic (TSETUP : time := 2 ns; THOLD : time := 1 ns; TPW : time := 3 ns; TCQ : time := 500 ps;
           XON : boolean := true);
  port (d, clk : in std_logic; q : out std_logic);
end dff_tc;

architecture vital_like of dff_tc is
  signal violations : natural := 0;
begin
  process (clk, d)
    variable last_edge : time := -1 ns;
    variable viol : boolean;
  begin
    viol := false;
    if clk'event and clk = '1' then
      if d'last_event < TSETUP then
        report "setup violation, D changed " & time'image(d'last_event) & " before CLK" severity warning;
        viol := true;
      end if;
      last_edge := now;
    elsif clk'event and clk = '0' and clk'last_value = '1' and now > 0 ns then
      if now - last_edge < TPW then
        report "pulse width violation: high for " & time'image(now - last_edge) severity warning;
      end if;
    end if;
    if d'event and last_edge >= 0 ns and now - last_edge < THOLD then
      report "hold violation, D changed " & time'image(now - last_edge) & " after CLK" severity warning;
      viol := true;
    end if;
    if viol and XON then
      q <= 'X' after TCQ;
    elsif clk'event and clk = '1' then
      q <= d after TCQ;
    end if;
  end process;

  stable_check : process (clk'delayed(10 ps))
  begin
    if clk'delayed(10 ps) = '1' and now > 0 ns then
      assert d'delayed(THOLD)'stable(TSETUP)
        report "D not stable around the edge (delayed view)" severity note;
    end if;
  end process;
end vital_like;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture test of tb is
  signal d, clk, q : std_logic := '0';
begin
  dut : entity work.dff_tc generic map (TSETUP => 2 ns, THOLD => 1 ns) port map (d, clk, q);

  process
    procedure pulse(high : time) is
    begin
      clk <= '1'; wait for high; clk <= '0';
    end procedure;
  begin
    wait for 10 ns;
    d <= '1'; wait for 5 ns; pulse(5 ns); wait for 5 ns;
    report "clean edge: q=" & std_logic'image(q);
    d <= '0'; wait for 1 ns; pulse(5 ns); wait for 5 ns;
    report "late D: q=" & std_logic'image(q);
    d <= '1'; wait for 5 ns; clk <= '1'; wait for 500 ps; d <= '0'; wait for 4500 ps; clk <= '0'; wait for 5 ns;
    report "early change: q=" & std_logic'image(q);
    wait for 5 ns; pulse(2 ns); wait for 5 ns;
    report "short pulse: q=" & std_logic'image(q);
    wait;
  end process;
end test;
