-- Out and inout vector ports on overlapping slices of a signal that the bench drives too: the out port
-- reads back its own driving value, the inout port the resolved value of the whole net.
library ieee; use ieee.std_logic_1164.all;
entity drv is port (o : out std_logic_vector(3 downto 0); io : inout std_logic_vector(1 downto 0)); end;
architecture a of drv is begin
  process begin
    o <= "01ZZ"; io <= "Z1"; wait for 1 ns;
    report "drv sees io=" & to_string(io) & " o'driving=" & boolean'image(o'driving) & " o=" & to_string(o);
    o <= "ZZZZ"; io <= "ZZ"; wait for 1 ns;
    report "drv sees io=" & to_string(io) & " o=" & to_string(o);
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture s of tb is signal v : std_logic_vector(5 downto 0); begin
  u : entity work.drv port map (o => v(5 downto 2), io => v(2 downto 1));
  v <= "ZZ1100" after 0 ns, "HHHHHH" after 1500 ps;
  process begin
    wait for 500 ps; report "tb v=" & to_string(v);
    wait for 1 ns; report "tb v=" & to_string(v);
    wait for 1 ns; report "tb v=" & to_string(v); wait;
  end process;
end;
