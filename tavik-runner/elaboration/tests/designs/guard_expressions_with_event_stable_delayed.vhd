-- Guard expressions built from 'EVENT, 'STABLE and 'DELAYED: GUARD keeps its value between events of the
-- signals it reads, so a guarded assignment on 'EVENT follows data changes until the clock changes again.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal d, q, q3 : std_logic_vector(1 downto 0) := "00";
  signal q2 : std_logic_vector(1 downto 0) := "00";
begin
  clk <= not clk after 5 ns when now < 50 ns;
  b1: block (clk'event and clk = '1') begin
    q <= guarded d;
  end block;
  b2: block (not clk'stable and clk = '0') begin
    q2 <= guarded q;
  end block;
  b3: block (d'delayed(2 ns) /= d) begin
    q3 <= guarded d;
  end block;
  stim: process begin
    wait for 7 ns; d <= "01";
    wait for 10 ns; d <= "10";
    wait for 10 ns; d <= "11";
    wait;
  end process;
  mon: process (q, q2, q3) begin
    report time'image(now) & " q=" & to_string(q) & " q2=" & to_string(q2) & " q3=" & to_string(q3);
  end process;
end;
