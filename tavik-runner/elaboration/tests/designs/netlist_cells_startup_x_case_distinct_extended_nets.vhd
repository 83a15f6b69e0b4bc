-- Start-up: 'U' and 'X' through gate cells with delays, a flop clocked by a gated clock, and nets whose
-- names differ only in case or contain backslashes.
library ieee;
use ieee.std_logic_1164.all;
library cells;
use cells.cell_comps.all;
entity tb is
end entity;
architecture netlist of tb is
  signal \Net\, \net\, net : std_logic;
  signal \a\\b\ : std_logic;
  signal \clk_gated\, clk, en : std_logic;
  signal \q$reg\, \d$in\ : std_logic;
  signal \sel[0]\ : std_logic;
  signal y_mux, y_inv, y_and : std_logic;
begin
  \U1\ : inv generic map (tpd => 1 ns) port map (a => \Net\, y => \net\);
  \u1\ : and2 generic map (tpd => 2 ns) port map (a => \net\, b => net, y => \a\\b\);
  u_gate : and2 port map (clk, en, \clk_gated\);
  u_ff : dff_r generic map (tcq => 500 ps) port map (clk => \clk_gated\, rst_n => '1', d => \d$in\, q => \q$reg\);
  u_inv2 : inv port map (\q$reg\, \d$in\);
  u_mux : mux2 generic map (tpd => 300 ps) port map (d0 => '1', d1 => '1', s => \sel[0]\, y => y_mux);
  u_and0 : and2 port map (a => '0', b => \sel[0]\, y => y_and);
  u_inv3 : inv port map (a => \sel[0]\, y => y_inv);

  stim : process
    procedure show(msg : string) is
    begin
      report msg & ": Net=" & std_logic'image(\Net\) & " net(ext)=" & std_logic'image(\net\) & " net=" & std_logic'image(net)
        & " a\b=" & std_logic'image(\a\\b\) & " q=" & std_logic'image(\q$reg\) & " mux=" & std_logic'image(y_mux)
        & " and0=" & std_logic'image(y_and) & " inv=" & std_logic'image(y_inv);
    end procedure;
  begin
    show("t0");
    wait for 0 ns;
    show("delta1");
    wait for 1500 ps;
    show("1.5ns");
    \Net\ <= '0';
    net <= '1';
    \sel[0]\ <= 'X';
    wait for 1 ns;
    show("2.5ns");
    wait for 2 ns;
    show("4.5ns");
    clk <= '0'; en <= 'X';
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    show("gated X edge");
    en <= '1'; clk <= '0';
    wait for 1 ns;
    clk <= '1';
    wait for 1 ns;
    show("first real edge");
    report "path " & \a\\b\'path_name & " inst " & \U1\'path_name & " / " & \u1\'path_name;
    wait;
  end process;
end architecture;
