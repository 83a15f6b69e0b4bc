-- Signal assignments whose one waveform element names a whole record signal of the target's layout,
-- scheduled leaf by leaf from the signals' values: ports, nested records and fields as targets, element
-- constraints, delays and reject limits.
library ieee;
use ieee.std_logic_1164.all;
package frames is
  type inner is record
    flag : std_logic;
    level : integer range -4 to 4;
  end record inner;
  type frame is record
    data : std_logic_vector;
    tag : natural range 0 to 15;
    scale : real;
    nested : inner;
  end record frame;
  subtype frame4 is frame(data(3 downto 0));
  type outer is record
    head : inner;
    body_part : frame4;
  end record outer;
end package frames;

library ieee;
use ieee.std_logic_1164.all;
use work.frames.all;
entity relay is
  port (clk : in std_logic; d : in frame4; q : out frame4);
end entity relay;
architecture rtl of relay is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      q <= d;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use work.frames.all;
entity tb is
end entity tb;
architecture test of tb is
  function image(f : frame4) return string is
  begin
    return to_string(f.data) & "/" & integer'image(f.tag) & "/" & real'image(f.scale) & "/" &
      std_logic'image(f.nested.flag) & integer'image(f.nested.level);
  end function;
  signal a : frame4 := ("1010", 3, 0.5, ('1', -2));
  signal b : frame4 := ("0000", 0, 0.0, ('0', 0));
  signal c : frame4 := ("0000", 0, 0.0, ('0', 0));
  signal o : outer := (('0', 0), ("0000", 0, 0.0, ('0', 0)));
  signal i : inner := ('H', 4);
  type chain is array (0 to 2) of frame4;
  signal links : chain := (others => ("0000", 0, 0.0, ('0', 0)));
  signal clk : std_logic := '0';
begin
  process is
  begin
    b <= a;
    o.body_part <= a;
    o.head <= i;
    wait for 1 ns;
    report "copied " & image(b) & " " & image(o.body_part) & " " & std_logic'image(o.head.flag) &
      integer'image(o.head.level);
    a <= ("0101", 9, -1.25, ('0', 1));
    wait for 0 ns;
    b <= transport a after 2 ns;
    wait for 1 ns;
    report "pending " & image(b);
    wait for 2 ns;
    report "matured " & image(b);
    b <= a after 3 ns;
    wait for 1 ns;
    b <= reject 1 ns inertial c after 3 ns;
    wait;
  end process;

  process is
  begin
    c <= a;
    wait for 1 ns;
    c.nested <= i;
    wait;
  end process;

  process (b) is
  begin
    report "b " & image(b) & " at " & time'image(now);
  end process;

  clocking : process is
  begin
    links(0) <= a;
    for cycle in 1 to 3 loop
      wait for 5 ns;
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
    end loop;
    report "links " & image(links(1)) & " " & image(links(2));
    wait;
  end process;

  relays : for k in 0 to 1 generate
    cell : entity work.relay port map (clk => clk, d => links(k), q => links(k + 1));
  end generate;
end architecture test;
