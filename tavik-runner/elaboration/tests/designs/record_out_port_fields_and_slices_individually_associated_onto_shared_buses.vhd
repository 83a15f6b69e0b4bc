library ieee; use ieee.std_logic_1164.all;
package pk is
  type pins_t is record
    en  : std_logic;
    dat : std_logic_vector(3 downto 0);
  end record;
end;
library ieee; use ieee.std_logic_1164.all;
use work.pk.all;
entity drv is
  generic (v : std_logic_vector(3 downto 0); on_at : time);
  port (p : out pins_t; q : inout std_logic_vector(1 downto 0));
end;
architecture a of drv is
begin
  p.en <= '0', '1' after on_at;
  p.dat <= (others => 'Z'), v after on_at, (others => 'Z') after on_at + 2 ns;
  q <= "Z" & v(0);
end;
library ieee; use ieee.std_logic_1164.all;
use work.pk.all;
entity tb is end;
architecture a of tb is
  signal en : std_logic_vector(0 to 1);
  signal bus4 : std_logic_vector(3 downto 0);
  signal lo, hi : std_logic_vector(1 downto 0);
  signal qq : std_logic_vector(3 downto 0);
begin
  u0: entity work.drv generic map ("0011", 1 ns)
    port map (p.en => en(0), p.dat(3 downto 2) => hi, p.dat(1 downto 0) => lo, q => qq(1 downto 0));
  u1: entity work.drv generic map ("1100", 4 ns)
    port map (p.dat => bus4, p.en => en(1), q(1) => qq(3), q(0) => qq(2));
  u2: entity work.drv generic map ("1010", 2 ns)
    port map (p.en => en(1), p.dat(3 downto 2) => bus4(1 downto 0), p.dat(1 downto 0) => bus4(3 downto 2), q => qq(2 downto 1));
  process begin
    for k in 0 to 7 loop
      report time'image(now) & " en=" & to_string(en) & " bus4=" & to_string(bus4) & " hi/lo=" & to_string(hi) & "/" & to_string(lo) & " qq=" & to_string(qq);
      wait for 1 ns;
    end loop;
    wait;
  end process;
end;
