library ieee;
use ieee.std_logic_1164.all;

entity show is
  generic (delay : time);
  port (d : in std_logic_vector; q : out std_logic_vector);
end entity show;

architecture rtl of show is
begin
  process
  begin
    wait for delay;
    report "d'left=" & integer'image(d'left) & " d'right=" & integer'image(d'right) & " asc=" &
           boolean'image(d'ascending) & " d=" & to_string(d) & " q'left=" & integer'image(q'left) &
           " q'length=" & integer'image(q'length);
    q <= d;
    wait;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  component show is
    generic (delay : time);
    port (d : in std_logic_vector; q : out std_logic_vector);
  end component show;
  signal a : std_logic_vector(3 downto 0) := "1100";
  signal b, c : std_logic := '1';
  signal x : std_logic_vector(1 to 8);
  signal y : std_logic_vector(2 downto 0);
  constant W : positive := 4;
  signal z : std_logic_vector(W - 1 downto 0);
begin
  u : entity work.show generic map (1 ns) port map (d(W to 7) => a, d(3) => b, d(0 to 2) => "010", q(1 to 4) => x(1 to 4), q(5 to 8) => x(5 to 8));
  v : entity work.show generic map (2 ns) port map (d(2) => c, d(1) => '0', d(0) => '1', q(0) => y(0), q(1 to 2) => y(2 downto 1));
  cmp : component show generic map (3 ns) port map (d(0 to 3) => a, q(0 to 3) => z);
  process
  begin
    wait for 4 ns;
    report "x=" & to_string(x) & " y=" & to_string(y) & " z=" & to_string(z);
    wait;
  end process;
end architecture sim;
