-- A netlist whose regions choose the default binding of the same component by their own use clauses:
-- the innermost region's use clause wins, in every instance of the region.
library ieee, cells_a, cells_b;
use ieee.std_logic_1164.all;
entity tb is end;
architecture structure of tb is
  component lut2
    generic (INIT : bit_vector(3 downto 0) := x"8"; LOC : string := "UNPLACED"; TPD : time := 0 ps;
             W : real := 1.0);
    port (O : out std_logic; I0, I1 : in std_logic);
  end component;
  signal \n_1\ : std_logic := '1';
  signal \a.b[0]\ : std_logic := '0';
  use cells_a.all;
  signal \u_core/q[0]\, \u_core/q[1]\, \u_core/q[2]\ : std_logic;
begin
  \lut[0]\ : lut2 generic map (x"6", "SLICE_X0Y0", 1 ns, 0.5) port map (\u_core/q[0]\, \n_1\, \a.b[0]\);
  \lut[1]\ : lut2 port map (O => open, I0 => \n_1\, I1 => \n_1\);
  g : block
    use cells_b.lut2;
  begin
    \lut[2]\ : lut2 generic map (INIT => "1110", LOC => "SLICE_X1Y0") port map (\u_core/q[1]\, \n_1\, \a.b[0]\);
  end block;
  gen : for i in 0 to 1 generate
    use cells_b.all;
  begin
    u : lut2 generic map (INIT => x"1", TPD => 2 ns) port map (open, \n_1\, \a.b[0]\);
  end generate;
  \lut[3]\ : lut2 generic map (INIT => x"E") port map (\u_core/q[2]\, \a.b[0]\, \a.b[0]\);
  process
  begin
    wait for 5 ns;
    report \u_core/q[0]\'path_name & " " & std_logic'image(\u_core/q[0]\) & " " &
           std_logic'image(\u_core/q[1]\) & " " & std_logic'image(\u_core/q[2]\);
    wait;
  end process;
end;
