-- A record bus of resolved fields on inout ports, one associated whole and one field by field: both
-- devices and the bench drive it, and released fields fall back to 'Z'.
library ieee; use ieee.std_logic_1164.all;
package p is type bus_t is record data : std_logic_vector(3 downto 0); strobe : std_logic; end record; end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity dev is generic (ID : natural); port (b : inout bus_t; seen : out std_logic_vector(3 downto 0)); end;
architecture a of dev is begin
  process begin
    b <= ((others => 'Z'), 'Z');
    wait until b.strobe = '1';
    seen <= b.data;
    wait until b.strobe = '0';
    if ID = 1 then b.data <= "0110"; b.strobe <= 'H'; wait for 2 ns; b.data <= (others => 'Z'); b.strobe <= 'Z'; end if;
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity tb is end;
architecture s of tb is
  signal bb : bus_t; signal s0, s1 : std_logic_vector(3 downto 0);
begin
  d0 : entity work.dev generic map (0) port map (b => bb, seen => s0);
  d1 : entity work.dev generic map (ID => 1) port map (b.data => bb.data, b.strobe => bb.strobe, seen => s1);
  process begin
    bb <= ("1001", '1'); wait for 1 ns;
    report "s0=" & to_string(s0) & " s1=" & to_string(s1) & " bb=" & to_string(bb.data) & std_logic'image(bb.strobe);
    bb <= ((others => 'Z'), '0'); wait for 1 ns;
    report "bb=" & to_string(bb.data) & std_logic'image(bb.strobe);
    bb.strobe <= 'Z'; wait for 1 ns;
    report "bb=" & to_string(bb.data) & std_logic'image(bb.strobe);
    wait for 2 ns;
    report "bb=" & to_string(bb.data) & std_logic'image(bb.strobe);
    wait;
  end process;
end;
