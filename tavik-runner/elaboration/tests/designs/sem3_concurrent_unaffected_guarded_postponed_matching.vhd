-- Concurrent conditional and selected assignments with unaffected: guarded, postponed, matching,
-- with delay mechanisms.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal en : boolean := false;
  signal x, y, z, w : integer := -1;
  signal gb : std_logic bus := 'Z';
begin
  blk : block (en) begin
    gb <= guarded unaffected when sel = "11" else '1' when sel(0) = '1' else '0';
    with sel select x <= guarded 1 when "01", unaffected when "10", 3 when others;
  end block;
  postponed with sel select? y <= transport 10 after 1 ns when "1-", unaffected when "01", 0 after 1 ns when others;
  postponed z <= reject 500 ps inertial 5 after 1 ns when sel = "10" else unaffected;
  w <= unaffected;
  mon : process (gb, x, y, z, w) begin
    report "gb=" & std_logic'image(gb) & " x=" & integer'image(x) & " y=" & integer'image(y) & " z=" & integer'image(z)
      & " w=" & integer'image(w);
  end process;
  stim : process begin
    wait for 1 ns; sel <= "01"; en <= true;
    wait for 2 ns; sel <= "10";
    wait for 2 ns; sel <= "11";
    wait for 2 ns; en <= false;
    wait for 2 ns; sel <= "00"; en <= true;
    wait for 2 ns;
    report "end";
    wait;
  end process;
end;
