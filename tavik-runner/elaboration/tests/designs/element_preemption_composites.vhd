library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type pair is record
    x : integer;
    y : std_logic;
  end record;
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal p : pair := (0, '0');
  signal w : std_logic_vector(3 downto 0);
begin
  w <= transport v after 2 ns;

  stim : process
  begin
    v <= "1111" after 5 ns;
    wait for 1 ns;
    v(0) <= '0' after 2 ns;               -- inertial on one element: removes only its own transaction
    v(3 downto 2) <= transport "01" after 6 ns;
    wait for 10 ns;
    p <= (1, '1') after 1 ns, (2, 'X') after 3 ns;
    wait for 2 ns;
    p.x <= 5 after 2 ns;                  -- removes the pending x = 2 but not y = 'X'
    wait for 10 ns;
    v <= reject 1 ns inertial "0101" after 3 ns;
    wait for 1 ns;
    v <= reject 1 ns inertial "0101" after 3 ns;
    wait for 1 ns;
    v <= reject 1 ns inertial "1101" after 3 ns;
    wait for 10 ns;
    wait;
  end process;

  mon_v : process (v)
  begin
    report "v " & to_string(v);
  end process;
  mon_w : process (w)
  begin
    report "w " & to_string(w);
  end process;
  mon_p : process (p)
  begin
    report "p " & integer'image(p.x) & " " & std_logic'image(p.y);
  end process;
end architecture sim;
