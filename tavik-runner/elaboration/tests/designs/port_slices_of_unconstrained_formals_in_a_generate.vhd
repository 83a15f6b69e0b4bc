-- Unconstrained formals associated per slice and per element take the bounds of their choices, in the
-- direction of their index subtype; defaults of unassociated and open ports hold.
library ieee; use ieee.std_logic_1164.all;
entity sub is
  generic (G : integer := 7);
  port (a : in std_logic_vector; d : in integer := 42; y : out std_logic_vector; q : out integer := 5);
end entity;
architecture rtl of sub is
begin
  y <= a after 1 ns;
  process
  begin
    wait for (G + 2) * 1 ps;
    report "sub " & a'path_name & " a=" & integer'image(a'left) & " to " & integer'image(a'right)
      & " asc=" & boolean'image(a'ascending) & " y=" & integer'image(y'left) & ":" & integer'image(y'right)
      & " d=" & integer'image(d) & " G=" & integer'image(G);
    wait;
  end process;
end architecture;

library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  signal s : std_logic_vector(7 downto 0) := "10110010";
  signal t : std_logic_vector(0 to 7);
  signal n : integer := 0;
begin
  g: for i in -1 to 0 generate
    signal loc : std_logic_vector(3 downto 0);
  begin
    u: entity work.sub generic map (G => i)
      port map (a(2 to 3) => s(7 downto 6), a(0 to 1) => s(1 downto 0), y(5) => loc(3),
                y(2 to 4) => loc(2 downto 0), q => open);
    t(4 * (i + 1) to 4 * (i + 1) + 3) <= loc;
  end generate;
  v: entity work.sub port map (a(0) => s(3), a(1) => s(2), d => n, y => t(0 to 1));
  process
  begin
    wait for 3 ns;
    report "t=" & to_string(t);
    wait;
  end process;
end architecture;
