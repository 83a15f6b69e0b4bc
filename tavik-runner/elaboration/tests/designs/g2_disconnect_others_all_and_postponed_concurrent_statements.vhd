library ieee;
use ieee.std_logic_1164.all;

entity driver is
  port (o : out std_logic; en : in boolean);
end entity;

architecture rtl of driver is
begin
  process (en)
  begin
    if en then
      o <= '1';
    else
      o <= 'Z';
    end if;
    report "driver driving " & boolean'image(o'driving) & " value " & std_logic'image(o'driving_value);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal en : boolean := false;
  signal sel : natural range 0 to 2 := 0;
  signal x, y, z : std_logic bus;
  signal q : std_logic_vector(1 downto 0) bus;
  signal o : std_logic;
  disconnect x : std_logic after 1 ns;
  disconnect others : std_logic after 3 ns;
  disconnect all : std_logic_vector after 2 ns;
begin
  u : entity work.driver port map (o => o, en => en);

  g : block (en) is
  begin
    with sel select x <= guarded '1' when 0, '0' when 1, 'H' when others;
    y <= guarded 'L' when sel = 0 else '1';
    z <= guarded '0';
    q <= guarded "10";
  end block;

  postponed assert not (en and x = 'Z') report "x lost while enabled" severity warning;
  mirror : postponed process (x, y, z, q)
  begin
    report "at " & time'image(now) & " x " & std_logic'image(x) & " y " & std_logic'image(y) & " z "
      & std_logic'image(z) & " q " & to_string(q);
  end postponed process;

  stim : process
  begin
    wait for 1 ns;
    en <= true;
    wait for 2 ns;
    sel <= 1;
    wait for 2 ns;
    sel <= 2;
    wait for 2 ns;
    en <= false;
    wait for 5 ns;
    report "o " & std_logic'image(o);
    wait;
  end process;
end architecture;
