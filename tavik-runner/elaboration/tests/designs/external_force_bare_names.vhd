library ieee;
use ieee.std_logic_1164.all;

entity sub is
  port (o : out std_logic; v : out std_logic_vector(3 downto 0));
end entity;

architecture rtl of sub is
  signal count : integer := 0;
begin
  o <= '1';
  v <= "0000";
  count <= count + 1 after 1 ns when count < 3;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal w : std_logic;
  signal vw : std_logic_vector(3 downto 0);
begin
  u : entity work.sub port map (o => w, v => vw);

  process
  begin
    wait for 1 ns;
    report "before " & std_logic'image(w) & " " & to_string(vw);
    <<signal .tb.u.o : std_logic>> <= force 'Z';
    <<signal .tb.u.v : std_logic_vector(3 downto 0)>> <= force "1010";
    <<signal .tb.u.count : integer>> <= force 40;
    wait for 1 ns;
    report "forced " & std_logic'image(w) & " " & to_string(vw);
    <<signal .tb.u.o : std_logic>> <= release;
    <<signal .tb.u.v : std_logic_vector(3 downto 0)>> <= release;
    wait for 1 ns;
    report "released " & std_logic'image(w) & " " & to_string(vw);
    <<signal .tb.u.count : integer>> <= release;
    wait;
  end process;

  process (w)
  begin
    report "w=" & std_logic'image(w);
  end process;

  process
    alias count is <<signal .tb.u.count : integer>>;
  begin
    wait on count;
    report "count=" & integer'image(count);
  end process;
end architecture;
