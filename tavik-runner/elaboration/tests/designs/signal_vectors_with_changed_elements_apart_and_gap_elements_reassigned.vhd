-- A process assigns vectors whose changed elements lie apart, with unchanged elements between them, and
-- assigns an element of such a gap again in the same delta or later; watchers report each element's
-- activity and events, and the values the elements end with.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal v : std_logic_vector(0 to 11) := (others => '0');
  signal w : std_logic_vector(15 downto 0) := (others => '0');

begin
  drive : process
  begin
    wait for 1 ns;
    -- elements 0, 2, 5, 9 and 11 change; element 3, in a gap, is assigned after in the same delta
    v <= "101001000101";
    v(3) <= '1';
    wait for 1 ns;
    -- element 6, in a gap, gets a transaction 1 ns later
    v <= "000101000100";
    v(6) <= '1' after 1 ns;
    wait for 2 ns;
    -- the same value again: every element quiet, the delta forced
    v <= v;
    wait for 1 ns;
    v <= "111111111111";
    wait for 1 ns;
    wait;
  end process;

  -- a shift: about half the elements change at each step
  shift : process
    variable lfsr : std_logic_vector(15 downto 0) := x"ACE1";
  begin
    for step in 1 to 6 loop
      wait for 1 ns;
      lfsr := lfsr(14 downto 0) & (lfsr(15) xor lfsr(13) xor lfsr(12) xor lfsr(10));
      w <= lfsr;
      w(7) <= '1';
    end loop;
    wait;
  end process;

  watch_v : process (v)
  begin
    if now > 0 ns then
      report "v " & to_string(v);
    end if;
  end process;

  watch_w : process (w)
  begin
    if now > 0 ns then
      report "w " & to_hstring(w);
    end if;
  end process;

  -- at each change of the vector, the elements that are active, and those with an event
  each_v : for k in 0 to 11 generate
    process (v)
    begin
      if now > 0 ns and v(k)'active then
        report "v(" & integer'image(k) & ") active, event " & boolean'image(v(k)'event) & ", "
          & std_logic'image(v(k));
      end if;
    end process;
  end generate;

  each_w : for k in 0 to 15 generate
    process (w)
    begin
      if now > 0 ns and w(k)'active then
        report "w(" & integer'image(k) & ") active, event " & boolean'image(w(k)'event);
      end if;
    end process;
  end generate;
end architecture;
