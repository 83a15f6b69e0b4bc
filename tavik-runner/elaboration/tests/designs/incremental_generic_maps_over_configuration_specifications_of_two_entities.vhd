library ieee;
use ieee.std_logic_1164.all;
entity ea is
  generic (W : positive := 4; BIAS : integer := 0; LABEL_S : string := "ea");
  port (x : in integer; y : out integer; en : in std_logic := '1');
end entity;
architecture rtl of ea is
begin
  y <= x * W + BIAS when en = '1' else 0;
  process begin
    wait for 0 ns;
    report LABEL_S & " W=" & integer'image(W) & " BIAS=" & integer'image(BIAS);
    wait;
  end process;
end architecture;

entity eb is
  generic (BIAS : integer := 0; W : positive := 1);
  port (y : out integer; x : in integer);
end entity;
architecture rtl of eb is
begin
  y <= x - W - BIAS;
  process begin
    wait for 0 ns;
    report "eb W=" & integer'image(W) & " BIAS=" & integer'image(BIAS);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity bench is
  generic (SCALE : integer := 2);
end entity;
architecture sim of bench is
  component unit_c
    generic (W : positive := 3; BIAS : integer := 1);
    port (x : in integer; y : out integer);
  end component;
  signal x : integer := 10;
  signal y : integer_vector(0 to 5);
  for u0, u1 : unit_c use entity work.ea generic map (W => W * SCALE);
  for u2 : unit_c use entity work.eb(rtl) port map (x => x, y => y);
  for others : unit_c use entity work.ea(rtl) generic map (W => 1, BIAS => BIAS, LABEL_S => "oth") port map (x, y, open);
begin
  u0 : unit_c port map (x, y(0));
  u1 : unit_c generic map (W => 5) port map (x, y(1));
  u2 : unit_c port map (x, y(2));
  u3 : unit_c generic map (BIAS => 9) port map (x, y(3));
  u4 : unit_c port map (x => x, y => y(4));
  process begin
    wait for 1 ns;
    for i in 0 to 4 loop
      report "y(" & integer'image(i) & ")=" & integer'image(y(i));
    end loop;
    assert y(0) /= 0 report "done" severity failure;
    wait;
  end process;
end architecture;

configuration tb of bench is
  for sim
    for u0, u2 : unit_c
      generic map (BIAS => 100 * SCALE);
    end for;
    for u1 : unit_c
      generic map (LABEL_S => "u1");
    end for;
    for u3, u4 : unit_c
      generic map (W => 7);
    end for;
  end for;
end configuration;
