library ieee; use ieee.std_logic_1164.all;
entity gport is
  port (en : in boolean; d : in std_logic; p : out std_logic bus);
end;
architecture a of gport is
  disconnect p : std_logic after 1 ns;
begin
  b: block (en) begin
    p <= guarded d;
  end block;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal en0, en1 : boolean := false;
  signal d0 : std_logic := '0';
  signal d1 : std_logic := '1';
  signal s : std_logic;
begin
  u0: entity work.gport port map (en0, d0, s);
  u1: entity work.gport port map (en => en1, d => d1, p => s);
  s <= 'H';
  process begin
    wait for 2 ns; en0 <= true;
    wait for 2 ns; en1 <= true;
    wait for 2 ns; en0 <= false;
    wait for 2 ns; en1 <= false;
    wait for 2 ns; d0 <= 'W'; en0 <= true;
    wait;
  end process;
  mon: process (s) begin report time'image(now) & " s=" & std_logic'image(s); end process;
end;
