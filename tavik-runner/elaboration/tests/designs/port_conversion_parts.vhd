library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity src is
  port (q : out unsigned(7 downto 0) := x"00";
        o : out std_logic_vector(7 downto 0));
end entity;

architecture a of src is
begin
  process
  begin
    q <= x"a5";
    o <= x"3c";
    wait for 1 ns;
    q <= x"5f";
    o <= x"c1";
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture a of tb is
  signal hi, lo : integer;
  signal v : unsigned(3 downto 0);
  signal w : std_logic_vector(3 downto 0);
  signal n : natural;
  signal top2 : unsigned(1 downto 0);
  signal bit0 : std_logic;
begin
  u : entity work.src
    port map (to_integer(q(7 downto 4)) => hi, to_integer(q(3 downto 0)) => lo,
              unsigned(o(7 downto 4)) => v, std_logic_vector(o(3 downto 0)) => w);
  -- A part of a formal converted next to parts associated as they are.
  u2 : entity work.src
    port map (q(7 downto 6) => top2, to_integer(q(5 downto 1)) => n, q(0) => bit0, o => open);
  process
  begin
    wait for 0 ns;
    report integer'image(hi) & " " & integer'image(lo) & " " & to_hstring(v) & " " & to_hstring(w) & " " &
           integer'image(n) & " " & to_string(top2) & " " & std_logic'image(bit0);
    wait for 2 ns;
    report integer'image(hi) & " " & integer'image(lo) & " " & to_hstring(v) & " " & to_hstring(w) & " " &
           integer'image(n) & " " & to_string(top2) & " " & std_logic'image(bit0);
    wait;
  end process;
end architecture;
