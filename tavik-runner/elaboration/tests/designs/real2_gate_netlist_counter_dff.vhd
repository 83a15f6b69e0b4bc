-- Sequential gate-level netlist: a 6-bit counter of master-slave D flip-flops built from NAND gates
-- (feedback loops through zero-delay-free gates), components declared in a package, default bindings
-- configured with for others, an unused output left open and an input left at its default
library ieee;
use ieee.std_logic_1164.all;
package cells is
  component nand2 port (a, b : in std_logic; y : out std_logic); end component;
  component nand3 port (a, b : in std_logic; c : in std_logic := '1'; y : out std_logic); end component;
  component inv port (a : in std_logic; y : out std_logic); end component;
end package;

library ieee;
use ieee.std_logic_1164.all;
entity nand2 is port (a, b : in std_logic; y : out std_logic); end nand2;
architecture rtl of nand2 is begin y <= a nand b after 20 ps; end rtl;
library ieee;
use ieee.std_logic_1164.all;
entity nand3 is port (a, b : in std_logic; c : in std_logic := '1'; y : out std_logic); end nand3;
architecture rtl of nand3 is begin y <= not (a and b and c) after 30 ps; end rtl;
library ieee;
use ieee.std_logic_1164.all;
entity inv is port (a : in std_logic; y : out std_logic); end inv;
architecture rtl of inv is begin y <= not a after 10 ps; end rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.cells.all;
entity counter6 is
  port (clk, clr_n : in std_logic; q : out std_logic_vector(5 downto 0));
end counter6;
architecture netlist of counter6 is
  signal clkn, d0, m1_0, m2_0, mq0, mqn0, dn0, s1_0, s2_0, sq0, sqn0, d1, m1_1, m2_1, mq1, mqn1, dn1, s1_1, s2_1, sq1, sqn1, d2, m1_2, m2_2, mq2, mqn2, dn2, s1_2, s2_2, sq2, sqn2, d3, m1_3, m2_3, mq3, mqn3, dn3, s1_3, s2_3, sq3, sqn3, d4, m1_4, m2_4, mq4, mqn4, dn4, s1_4, s2_4, sq4, sqn4, d5, m1_5, m2_5, mq5, mqn5, dn5, s1_5, s2_5, sq5, sqn5, c1, cn1, t1, w1, v1, c2, cn2, t2, w2, v2, c3, cn3, t3, w3, v3, c4, cn4, t4, w4, v4, c5, cn5, t5, w5, v5 : std_logic;
begin
  u1 : inv port map (clk, clkn);
  u2 : inv port map (d0, dn0);
  u3 : nand2 port map (d0, clkn, m1_0);
  u4 : nand2 port map (dn0, clkn, m2_0);
  u5 : nand2 port map (m1_0, mqn0, mq0);
  u6 : nand3 port map (m2_0, mq0, clr_n, mqn0);
  u7 : nand2 port map (mq0, clk, s1_0);
  u8 : nand2 port map (mqn0, clk, s2_0);
  u9 : nand2 port map (s1_0, sqn0, sq0);
  u10 : nand3 port map (s2_0, sq0, clr_n, sqn0);
  u11 : inv port map (d1, dn1);
  u12 : nand2 port map (d1, clkn, m1_1);
  u13 : nand2 port map (dn1, clkn, m2_1);
  u14 : nand2 port map (m1_1, mqn1, mq1);
  u15 : nand3 port map (m2_1, mq1, clr_n, mqn1);
  u16 : nand2 port map (mq1, clk, s1_1);
  u17 : nand2 port map (mqn1, clk, s2_1);
  u18 : nand2 port map (s1_1, sqn1, sq1);
  u19 : nand3 port map (s2_1, sq1, clr_n, sqn1);
  u20 : inv port map (d2, dn2);
  u21 : nand2 port map (d2, clkn, m1_2);
  u22 : nand2 port map (dn2, clkn, m2_2);
  u23 : nand2 port map (m1_2, mqn2, mq2);
  u24 : nand3 port map (m2_2, mq2, clr_n, mqn2);
  u25 : nand2 port map (mq2, clk, s1_2);
  u26 : nand2 port map (mqn2, clk, s2_2);
  u27 : nand2 port map (s1_2, sqn2, sq2);
  u28 : nand3 port map (s2_2, sq2, clr_n, sqn2);
  u29 : inv port map (d3, dn3);
  u30 : nand2 port map (d3, clkn, m1_3);
  u31 : nand2 port map (dn3, clkn, m2_3);
  u32 : nand2 port map (m1_3, mqn3, mq3);
  u33 : nand3 port map (m2_3, mq3, clr_n, mqn3);
  u34 : nand2 port map (mq3, clk, s1_3);
  u35 : nand2 port map (mqn3, clk, s2_3);
  u36 : nand2 port map (s1_3, sqn3, sq3);
  u37 : nand3 port map (s2_3, sq3, clr_n, sqn3);
  u38 : inv port map (d4, dn4);
  u39 : nand2 port map (d4, clkn, m1_4);
  u40 : nand2 port map (dn4, clkn, m2_4);
  u41 : nand2 port map (m1_4, mqn4, mq4);
  u42 : nand3 port map (m2_4, mq4, clr_n, mqn4);
  u43 : nand2 port map (mq4, clk, s1_4);
  u44 : nand2 port map (mqn4, clk, s2_4);
  u45 : nand2 port map (s1_4, sqn4, sq4);
  u46 : nand3 port map (s2_4, sq4, clr_n, sqn4);
  u47 : inv port map (d5, dn5);
  u48 : nand2 port map (d5, clkn, m1_5);
  u49 : nand2 port map (dn5, clkn, m2_5);
  u50 : nand2 port map (m1_5, mqn5, mq5);
  u51 : nand3 port map (m2_5, mq5, clr_n, mqn5);
  u52 : nand2 port map (mq5, clk, s1_5);
  u53 : nand2 port map (mqn5, clk, s2_5);
  u54 : nand2 port map (s1_5, sqn5, sq5);
  u55 : nand3 port map (s2_5, sq5, clr_n, sqn5);
  u56 : inv port map (sq0, d0);
  -- carry into bit 1 is bit 0
  u57 : nand2 port map (sq0, sq0, cn1);
  u58 : inv port map (cn1, c1);
  u59 : nand2 port map (sq1, c1, t1);
  u60 : nand2 port map (sq1, t1, w1);
  u61 : nand2 port map (c1, t1, v1);
  u62 : nand2 port map (w1, v1, d1);
  u63 : nand2 port map (c1, sq1, cn2);
  u64 : inv port map (cn2, c2);
  u65 : nand2 port map (sq2, c2, t2);
  u66 : nand2 port map (sq2, t2, w2);
  u67 : nand2 port map (c2, t2, v2);
  u68 : nand2 port map (w2, v2, d2);
  u69 : nand2 port map (c2, sq2, cn3);
  u70 : inv port map (cn3, c3);
  u71 : nand2 port map (sq3, c3, t3);
  u72 : nand2 port map (sq3, t3, w3);
  u73 : nand2 port map (c3, t3, v3);
  u74 : nand2 port map (w3, v3, d3);
  u75 : nand2 port map (c3, sq3, cn4);
  u76 : inv port map (cn4, c4);
  u77 : nand2 port map (sq4, c4, t4);
  u78 : nand2 port map (sq4, t4, w4);
  u79 : nand2 port map (c4, t4, v4);
  u80 : nand2 port map (w4, v4, d4);
  u81 : nand2 port map (c4, sq4, cn5);
  u82 : inv port map (cn5, c5);
  u83 : nand2 port map (sq5, c5, t5);
  u84 : nand2 port map (sq5, t5, w5);
  u85 : nand2 port map (c5, t5, v5);
  u86 : nand2 port map (w5, v5, d5);
  spare : nand3 port map (a => sq0, b => sq1, y => open);
  q(0) <= sq0;
  q(1) <= sq1;
  q(2) <= sq2;
  q(3) <= sq3;
  q(4) <= sq4;
  q(5) <= sq5;
end netlist;

configuration counter6_cfg of counter6 is
  for netlist
    for u1 : inv use entity work.inv(rtl); end for;
    for others : inv use entity work.inv(rtl); end for;
    for all : nand2 use entity work.nand2(rtl); end for;
    for others : nand3 use entity work.nand3(rtl); end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end tb;
architecture test of tb is
  signal clk, clr_n : std_logic := '0';
  signal q : std_logic_vector(5 downto 0);
  signal stop : boolean := false;
begin
  dut : configuration work.counter6_cfg port map (clk, clr_n, q);
  clk <= not clk after 1 ns when not stop;
  process
    variable expected : natural := 0;
    variable errors : natural := 0;
  begin
    wait for 3500 ps;
    report "after clear: " & to_string(q);
    clr_n <= '1';
    for i in 1 to 70 loop
      wait until rising_edge(clk);
      wait for 900 ps;
      expected := (expected + 1) mod 64;
      if to_integer(unsigned(q)) /= expected then
        errors := errors + 1;
      end if;
    end loop;
    report "count " & integer'image(to_integer(unsigned(q))) & " errors " & integer'image(errors);
    stop <= true;
    wait;
  end process;
end test;
