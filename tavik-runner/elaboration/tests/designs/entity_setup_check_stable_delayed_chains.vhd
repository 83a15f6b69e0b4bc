-- A setup check in the statement part of an entity through 'STABLE and 'LAST_EVENT of its ports, a
-- chain of 'DELAYED attributes, and waits on 'TRANSACTION, 'QUIET and 'DELAYED of a record signal.
library ieee; use ieee.std_logic_1164.all;
entity chk is
  port (d : in std_logic; clk : in std_logic);
begin
  setup: process (clk) begin
    if rising_edge(clk) then
      report "edge d=" & std_logic'image(d) & " stable3=" & boolean'image(d'stable(3 ns)) & " le=" & time'image(d'last_event);
    end if;
  end process;
  assert not (rising_edge(clk) and not d'stable(2 ns)) report "setup violation at " & time'image(now) severity warning;
end;
architecture r of chk is begin end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal clk, d : std_logic := '0';
  type rec is record x : integer; y : bit; end record;
  signal r : rec := (0, '0');
  signal dd : std_logic;
begin
  clk <= not clk after 5 ns when now < 50 ns;
  u: entity work.chk port map (d, clk);
  dd <= d'delayed(1 ns)'delayed(1 ns);
  stim: process begin
    wait for 3 ns; d <= '1';
    wait for 11 ns; d <= '0';
    wait for 7 ns; d <= '1';
    r.y <= '1';
    wait for 1 ns; r.x <= 3;
    wait;
  end process;
  w: process begin
    wait until d'stable(4 ns) and d = '1';
    report "stable4 d=1 at " & time'image(now);
    wait on r'transaction;
    report "r transaction " & time'image(now) & " r.x=" & integer'image(r.x);
    wait on r'quiet;
    report "r quiet changed " & time'image(now) & " " & boolean'image(r'quiet);
    wait until r.x'delayed(2 ns) = 3;
    report "delayed x " & time'image(now);
    wait until dd = '1' for 100 ns;
    report "dd " & std_logic'image(dd) & " " & time'image(now);
    wait;
  end process;
  m: process (dd) begin report "dd=" & std_logic'image(dd) & " @" & time'image(now); end process;
end;
