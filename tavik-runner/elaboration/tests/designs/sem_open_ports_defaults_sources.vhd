-- Ports left open or not associated take their defaults: an inout port resolves its own drivers from
-- the default, an out port reads back its default until assigned. An out port that its architecture
-- never assigns is still a source of its actual, driving its default into the resolution.
library ieee; use ieee.std_logic_1164.all;
package sums is
  type int_vec is array (natural range <>) of integer;
  function sum_int(d : int_vec) return integer;
  subtype rint is sum_int integer;
end;
package body sums is
  function sum_int(d : int_vec) return integer is
    variable s : integer := 0;
  begin
    for i in d'range loop s := s + d(i); end loop;
    return s;
  end;
end;
library ieee; use ieee.std_logic_1164.all;
entity cell is
  port (io : inout std_logic := 'H'; o : out std_logic := 'L'; b : buffer std_logic := '1';
        i : in std_logic := 'W'; ov : out std_logic_vector(1 downto 0) := "LH");
end;
architecture x of cell is begin
  io <= 'Z';
  io <= '0' after 2 ns;
  process begin
    report "t0 io=" & std_logic'image(io) & " o=" & std_logic'image(o) & " b=" & std_logic'image(b) &
           " i=" & std_logic'image(i) & " ov=" & to_string(ov);
    wait for 1 ns;
    report "1 ns io=" & std_logic'image(io) & " o=" & std_logic'image(o) & " b=" & std_logic'image(b) &
           " ov=" & to_string(ov);
    o <= '1';
    b <= not b;
    ov(0) <= '0';
    wait for 2 ns;
    report "3 ns io=" & std_logic'image(io) & " o=" & std_logic'image(o) & " b=" & std_logic'image(b) &
           " ov=" & to_string(ov) & " io'last_event=" & time'image(io'last_event);
    wait;
  end process;
end;
use work.sums.all;
entity idle is port (o : out rint := 7; i : in rint := 100); end;
architecture x of idle is begin
  process begin
    report "idle i=" & integer'image(i) & " o=" & integer'image(o);
    wait on i;
    report "idle i changed to " & integer'image(i) & " from " & integer'image(i'last_value);
    wait;
  end process;
end;
library ieee; use ieee.std_logic_1164.all;
use work.sums.all;
entity tb is end;
architecture a of tb is
  signal bb : std_logic;
  signal ov1, ov0 : std_logic;
  signal r : rint := 5;
  signal q : rint := 1;
begin
  u1 : entity work.cell port map (io => open, o => open, b => open, i => open, ov => open);
  u2 : entity work.cell port map (b => bb, ov(1) => ov1, ov(0) => ov0);
  mon : process(bb, ov1, ov0) begin
    report "tb bb=" & std_logic'image(bb) & " ov1=" & std_logic'image(ov1) & " ov0=" & std_logic'image(ov0);
  end process;
  -- q resolves the defaults of the two idle out ports: 7 + 7
  i1 : entity work.idle port map (o => q, i => q);
  i2 : entity work.idle port map (o => q, i => r);
  drive_r : process begin
    report "t0 r=" & integer'image(r) & " q=" & integer'image(q);
    wait for 1 ns;
    r <= 5;
    wait for 1 ns;
    report "2 ns r=" & integer'image(r) & " r'last_value=" & integer'image(r'last_value);
    wait;
  end process;
end;
