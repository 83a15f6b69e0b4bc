library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity probe is
  generic (NAME : string; TAG : character := '-'; SCALE : real := 1.0; DELAY : time := 0 ns);
  port (d : in std_logic_vector(3 downto 0) := "1111"; en : in boolean := true; y : out integer := 0);
end entity;
architecture beh of probe is
begin
  process (d, en)
  begin
    if en then
      y <= integer(real(to_integer(unsigned(d))) * SCALE) after DELAY;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal a : std_logic_vector(3 downto 0) := "0000";
  signal b : std_logic_vector(7 downto 0) := x"00";
  signal y1, y2, y3, y4 : integer := 0;
  signal on_s : boolean := false;
begin
  p1 : entity work.probe generic map (NAME => "p1") port map (d => inertial a, y => y1);
  p2 : entity work.probe generic map ("p2", 'x', 2.5, 3 ns) port map (d => inertial a xor b(3 downto 0), en => on_s, y => y2);
  p3 : entity work.probe generic map (NAME => "p3", SCALE => 0.5) port map (d => open, en => open, y => y3);
  p4 : entity work.probe generic map (NAME => "p4" & "!", DELAY => 2 ns) port map (d => std_logic_vector(unsigned(b(7 downto 4)) + 1), y => y4);
  process
    variable acc : integer := 0;
  begin
    for i in 0 to 40 loop
      a <= std_logic_vector(to_unsigned(i mod 16, 4));
      b <= std_logic_vector(to_unsigned((i * 37) mod 256, 8));
      on_s <= i mod 3 /= 0;
      wait for 5 ns;
      acc := acc + y1 + y2 * 10 + y3 * 100 + y4 * 1000;
    end loop;
    report "acc " & integer'image(acc) & " y3 " & integer'image(y3);
    wait;
  end process;
end architecture;
