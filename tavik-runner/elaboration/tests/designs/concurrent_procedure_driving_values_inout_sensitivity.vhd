-- A concurrent procedure call with in, out and inout signal parameters: it is sensitive to the in and
-- inout ones, and reads 'DRIVING_VALUE of its out and inout formals and 'LAST_VALUE of its in formal.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal a, y : std_logic := '0';
  signal n : integer := 0;
  procedure follow (signal i : in std_logic; signal o : out std_logic; signal cnt : inout integer) is
  begin
    o <= not i after 1 ns;
    if i'event then cnt <= cnt + 1; end if;
    report "follow i=" & std_logic'image(i) & " o dv=" & std_logic'image(o'driving_value) & " cnt dv=" & integer'image(cnt'driving_value)
      & " i'last_value=" & std_logic'image(i'last_value) & " @" & time'image(now);
  end procedure;
begin
  follow(a, y, n);
  clk <= not clk after 5 ns when now < 30 ns;
  a <= clk after 2 ns;
  mon: process (y, n) begin report "y=" & std_logic'image(y) & " n=" & integer'image(n) & " @" & time'image(now); end process;
end;
