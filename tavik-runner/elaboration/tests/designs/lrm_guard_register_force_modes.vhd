library ieee;
use ieee.std_logic_1164.all;

entity buf is
  port (i : in std_logic; o : out std_logic);
end entity buf;

architecture rtl of buf is
begin
  o <= i;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal en : boolean := false;
  signal d : std_logic := '0';
  signal reg : std_logic register := 'U';
  signal bus_sig : std_logic bus := 'Z';
  signal a, y : std_logic := '0';
  signal guard_seen : natural := 0;
  disconnect reg : std_logic after 2 ns;
begin
  u : entity work.buf port map (i => a, o => y);

  latch : block (en)
  begin
    reg <= guarded d;
    bus_sig <= guarded d after 1 ns;
    -- the implicit GUARD signal read by name
    watch : process (guard)
    begin
      if guard then
        guard_seen <= guard_seen + 1;
      end if;
    end process;
  end block latch;

  stim : process
  begin
    d <= '1';
    wait for 1 ns;
    assert reg = 'U' and bus_sig = 'Z' report "guard false: nothing driven";
    en <= true;
    wait for 2 ns;
    assert reg = '1' and bus_sig = '1' report "guard true: driven";
    d <= '0';
    wait for 2 ns;
    assert reg = '0' and bus_sig = '0';
    en <= false;
    wait for 1 ns;
    assert reg = '0' report "a register keeps its value while disconnecting";
    wait for 3 ns;
    assert reg = '0' and bus_sig = 'Z' report "bus resolves the empty set, register keeps its value: " & to_string(reg) & to_string(bus_sig);
    assert guard_seen = 1 report "guard seen " & integer'image(guard_seen);
    -- force modes: in forces the effective value, out the driving value
    a <= '1';
    wait for 0 ns;
    wait for 0 ns;
    assert y = '1';
    a <= force in '0';
    wait for 0 ns;
    assert a = '0' report "force in changes the effective value";
    wait for 0 ns;
    assert y = '0' report "the port follows the forced effective value";
    a <= release in;
    wait for 0 ns;
    assert a = '1' report "release in restores the driven value";
    y <= force out 'H';
    wait for 0 ns;
    assert y = 'H' report "force out on a signal with one driver";
    y <= release out;
    wait for 0 ns;
    wait for 0 ns;
    assert y = '1';
    report "guards reg=" & to_string(reg) & " bus=" & to_string(bus_sig) & " y=" & to_string(y) & " seen=" & integer'image(guard_seen);
    report "done";
    wait;
  end process;
end architecture sim;
