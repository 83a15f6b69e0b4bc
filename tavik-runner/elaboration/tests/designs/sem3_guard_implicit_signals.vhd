-- The implicit signals of a block's GUARD: 'STABLE, 'QUIET, 'DELAYED and 'TRANSACTION of it, in sensitivity
-- lists, wait statements and expressions, next to its 'EVENT and 'LAST_VALUE.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal en : std_logic := '0';
  signal d : std_logic_vector(3 downto 0) := "0000";
  signal q : std_logic_vector(3 downto 0) bus := "ZZZZ";
begin
  blk : block (en = '1') begin
    q <= guarded d;
    stab : process (guard'stable(2 ns)) begin
      report "guard'stable(2 ns)=" & boolean'image(guard'stable(2 ns)) & " guard=" & boolean'image(guard);
    end process;
    late : process (guard'delayed(1 ns)) begin
      report "guard'delayed(1 ns)=" & boolean'image(guard'delayed(1 ns)) & " guard=" & boolean'image(guard);
    end process;
    trans : process begin
      wait on guard'transaction;
      report "guard transaction: guard=" & boolean'image(guard) & " event=" & boolean'image(guard'event)
        & " last_value=" & boolean'image(guard'last_value) & " quiet=" & boolean'image(guard'quiet);
    end process;
  end block;
  stim : process begin
    d <= "1010";
    wait for 1 ns; en <= '1';
    wait for 1 ns; en <= 'H';
    wait for 1 ns; d <= "0110";
    wait for 3 ns; en <= '0';
    wait for 4 ns;
    report "end q=" & to_string(q);
    wait;
  end process;
end;
