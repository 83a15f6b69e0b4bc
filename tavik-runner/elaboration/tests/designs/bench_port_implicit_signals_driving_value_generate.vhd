-- Implicit signals and driver attributes of ports in generated instances: each lane counts the
-- transactions on its input port, tracks 'stable and 'quiet windows of it, and reads back its
-- output port's driving value to toggle it.
library ieee;
use ieee.std_logic_1164.all;

entity lane is
  generic (ID : natural; WINDOW : time);
  port (d : in std_logic; q : out std_logic := '0'; count : out natural := 0);
end entity lane;

architecture rtl of lane is
begin
  process (d'transaction)
    variable n : natural := 0;
  begin
    n := n + 1;
    count <= n;
  end process;

  process (d)
  begin
    if d = '1' then
      q <= not q'driving_value;
    end if;
  end process;

  process
  begin
    wait for 1 ns;
    for t in 1 to 8 loop
      wait for 5 ns;
      report "lane " & integer'image(ID) & " at " & time'image(now) & " stable " & boolean'image(d'stable(WINDOW))
        & " quiet " & boolean'image(d'quiet(WINDOW)) & " q " & std_logic'image(q)
        & " last " & std_logic'image(d'last_value);
    end loop;
    wait;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal d, q : std_logic_vector(0 to 1) := "00";
  type counts_t is array (0 to 1) of natural;
  signal counts : counts_t;
begin
  g : for i in 0 to 1 generate
    u : entity work.lane generic map (ID => i, WINDOW => (i + 1) * 6 ns)
      port map (d => d(i), q => q(i), count => counts(i));
  end generate;

  process
  begin
    wait for 4 ns;
    d <= "10";
    wait for 10 ns;
    d <= "11";
    wait for 3 ns;
    d <= "11";
    wait for 10 ns;
    d <= "01";
    wait for 20 ns;
    report "counts " & integer'image(counts(0)) & " " & integer'image(counts(1)) & " q " & to_string(q);
    wait;
  end process;
end architecture sim;
