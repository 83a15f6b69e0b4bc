-- Configuration specifications inside an architecture (for all / for named instances / others), component
-- generics left at their defaults, open ports with defaults, and a component with more ports than the
-- bound entity uses, whose binding indication gives it a port map.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity shifter is
  generic (WIDTH : positive := 8; AMOUNT : natural := 1; ROTATE : boolean := false);
  port (d : in std_logic_vector(WIDTH - 1 downto 0); fill : in std_logic := '0';
        q : out std_logic_vector(WIDTH - 1 downto 0));
end entity;

architecture rtl of shifter is
begin
  q <= d(WIDTH - 1 - AMOUNT downto 0) & d(WIDTH - 1 downto WIDTH - AMOUNT) when ROTATE
       else d(WIDTH - 1 - AMOUNT downto 0) & (AMOUNT - 1 downto 0 => fill);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  component shift_cell is
    generic (WIDTH : positive := 8; AMOUNT : natural := 1);
    port (d : in std_logic_vector(WIDTH - 1 downto 0); fill : in std_logic := '1';
          q : out std_logic_vector(WIDTH - 1 downto 0));
  end component;
  component rot_cell is
    generic (N : positive := 8; K : natural := 2);
    port (x : in std_logic_vector(N - 1 downto 0); y : out std_logic_vector(N - 1 downto 0));
  end component;

  for s_plain : shift_cell use entity work.shifter(rtl);
  for others : shift_cell use entity work.shifter(rtl) generic map (WIDTH => WIDTH, AMOUNT => AMOUNT + 2);
  for all : rot_cell use entity work.shifter(rtl)
    generic map (WIDTH => N, AMOUNT => K, ROTATE => true)
    port map (d => x, q => y);

  signal d : std_logic_vector(7 downto 0) := "10110001";
  signal q_plain, q_fill, q_open, r1, r2 : std_logic_vector(7 downto 0);
begin
  s_plain : shift_cell port map (d => d, q => q_plain);
  s_fill : shift_cell generic map (AMOUNT => 1) port map (d => d, fill => '1', q => q_fill);
  s_open : shift_cell port map (d => d, fill => open, q => q_open);
  r_a : rot_cell port map (d, r1);
  r_b : rot_cell generic map (K => 5) port map (x => d, y => r2);

  process begin
    wait for 1 ns;
    report "plain " & to_string(q_plain) & " fill " & to_string(q_fill) & " open " & to_string(q_open);
    report "rotate 2 " & to_string(r1) & " rotate 5 " & to_string(r2);
    d <= "01000011";
    wait for 1 ns;
    report "plain " & to_string(q_plain) & " fill " & to_string(q_fill) & " open " & to_string(q_open)
      & " rotate " & to_string(r1) & " " & to_string(r2);
    wait;
  end process;
end architecture;
