-- Forces on resolved signals and inout ports of two instances: a default force on a resolved signal, an
-- in-mode force on one inout port that its actual does not see, an out-mode force on the other that the
-- resolution still outvotes, and the releases.
library ieee; use ieee.std_logic_1164.all;
entity drv is port (o : out std_logic; io : inout std_logic); end;
architecture r of drv is begin
  o <= '1';
  io <= 'Z', '0' after 5 ns;
  process (io) begin report "drv io=" & std_logic'image(io) & " @" & time'image(now); end process;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal w : std_logic;
  signal bidir : std_logic := 'H';
begin
  u1: entity work.drv port map (w, bidir);
  u2: entity work.drv port map (w, bidir);
  w <= 'L';
  p: process begin
    wait for 1 ns;
    report "w=" & std_logic'image(w) & " bidir=" & std_logic'image(bidir);
    w <= force '0';
    wait for 0 ns;
    report "forced w=" & std_logic'image(w) & " u1.o=" & std_logic'image(<<signal .tb.u1.o : std_logic>>);
    <<signal .tb.u1.io : std_logic>> <= force in '1';
    wait for 0 ns;
    report "u1.io forced in: bidir=" & std_logic'image(bidir) & " u1.io=" & std_logic'image(<<signal .tb.u1.io : std_logic>>) & " u2.io=" & std_logic'image(<<signal .tb.u2.io : std_logic>>);
    wait for 5 ns;
    report "6ns bidir=" & std_logic'image(bidir) & " u1.io=" & std_logic'image(<<signal .tb.u1.io : std_logic>>) & " u2.io=" & std_logic'image(<<signal .tb.u2.io : std_logic>>);
    <<signal .tb.u2.io : std_logic>> <= force out 'Z';
    wait for 0 ns; wait for 0 ns;
    report "u2.io forced out Z: bidir=" & std_logic'image(bidir) & " u2.io=" & std_logic'image(<<signal .tb.u2.io : std_logic>>);
    <<signal .tb.u2.io : std_logic>> <= release out;
    <<signal .tb.u1.io : std_logic>> <= release in;
    w <= release;
    wait for 0 ns; wait for 0 ns;
    report "released: bidir=" & std_logic'image(bidir) & " w=" & std_logic'image(w) & " u1.io=" & std_logic'image(<<signal .tb.u1.io : std_logic>>);
    wait;
  end process;
end;
