-- Conditions of std_ulogic type: generate conditions of a generic and a constant, a block guard,
-- a concurrent assertion, conditional variable assignment, exit and next, and case? matching.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
  generic (use_fast : std_logic := '1');
end entity;
architecture a of tb is
  constant dbg : std_ulogic := '0';
  signal en, d, q, y : std_logic := '0';
begin
  g1 : if use_fast generate
    process begin report "fast path"; wait; end process;
  elsif dbg generate
    process begin report "dbg path"; wait; end process;
  end generate;
  g2 : if not use_fast generate
    process begin report "slow path"; wait; end process;
  end generate;
  b : block (en)
  begin
    q <= guarded d;
  end block;
  assert not (en and d) or q report "q not following" severity note;
  process
    variable v : std_logic;
    variable n : integer := 0;
  begin
    d <= '1';
    en <= '1';
    wait for 1 ns;
    v := '1' when q else '0';
    report "q=" & to_string(q) & " v=" & to_string(v);
    loop
      n := n + 1;
      exit when n = 3;
      next when en;
    end loop;
    report "n=" & integer'image(n);
    case? std_logic_vector'(q & en) is
      when "1-" => report "q high";
      when others => report "other";
    end case?;
    wait;
  end process;
end architecture;
