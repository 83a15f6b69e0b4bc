-- Gate-level models with propagation delays: an inverter chain with
-- inertial delay (glitches shorter than the delay vanish), a wire with
-- transport delay (every edge kept) and a gate with an explicit reject
-- window; the bench counts output edges after a glitchy stimulus.
library ieee;
use ieee.std_logic_1164.all;

entity inv_gate is
  generic (TPD : time := 2 ns);
  port (a : in std_logic; y : out std_logic);
end entity;

architecture inertial_model of inv_gate is
begin
  y <= not a after TPD;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity nand_gate is
  generic (TPD : time := 3 ns; REJ : time := 1 ns);
  port (a, b : in std_logic; y : out std_logic);
end entity;

architecture reject_model of nand_gate is
begin
  y <= reject REJ inertial a nand b after TPD;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal stim, inv1, inv2, wire, nand_y : std_logic := '0';
  signal one : std_logic := '1';
begin
  g1 : entity work.inv_gate generic map (TPD => 4 ns) port map (stim, inv1);
  g2 : entity work.inv_gate generic map (TPD => 4 ns) port map (inv1, inv2);
  wire <= transport stim after 5 ns;
  g3 : entity work.nand_gate generic map (TPD => 3 ns, REJ => 1500 ps) port map (stim, one, nand_y);

  stimulus : process
  begin
    wait for 10 ns;
    stim <= '1';
    wait for 10 ns;
    stim <= '0';       -- clean 10 ns pulse
    wait for 10 ns;
    stim <= '1';
    wait for 2 ns;     -- 2 ns glitch: gone through the 4 ns gates, kept by the rest
    stim <= '0';
    wait for 10 ns;
    stim <= '1';
    wait for 1 ns;     -- 1 ns glitch: only the transport wire keeps it
    stim <= '0';
    wait;
  end process;

  count : process
    variable e_inv, e_wire, e_nand : natural := 0;
  begin
    loop
      wait on inv2, wire, nand_y for 60 ns;
      exit when now >= 80 ns;
      if inv2'event then
        e_inv := e_inv + 1;
        report "chain output " & std_logic'image(inv2) & " at " & time'image(now);
      end if;
      if wire'event then e_wire := e_wire + 1; end if;
      if nand_y'event then
        e_nand := e_nand + 1;
        report "nand output " & std_logic'image(nand_y) & " at " & time'image(now);
      end if;
    end loop;
    report "edges: inertial chain " & integer'image(e_inv) & ", transport " & integer'image(e_wire)
      & ", reject 1.5ns " & integer'image(e_nand);
    wait;
  end process;
end architecture;
