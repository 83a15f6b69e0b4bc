library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  port (clk : in std_logic; count : out unsigned(3 downto 0) := "0101");
end entity counter;

architecture rtl of counter is
begin
  process (clk) is
  begin
    if rising_edge(clk) then
      count <= count + 1;
    end if;
  end process;
end architecture rtl;

entity producer is
  port (n : out integer := 3; r : out real := 1.75; flag : out bit := '1');
end entity producer;

architecture rtl of producer is
begin
  process is
  begin
    wait for 5 ns;
    n <= 12;
    r <= 3.25;
    flag <= '0';
    wait;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package conversions is
  function to_word (value : integer) return std_logic_vector;
  function is_set (b : bit) return boolean;
end package conversions;

package body conversions is
  function to_word (value : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(value, 8));
  end function to_word;

  function is_set (b : bit) return boolean is
  begin
    return b = '1';
  end function is_set;
end package body conversions;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.conversions.all;

entity tb is
end entity tb;

architecture sim of tb is
  component producer is
    port (n : out integer := 3; r : out real := 1.75; flag : out bit := '1');
  end component producer;
  signal clk : std_logic := '0';
  signal level : natural;
  signal word : std_logic_vector(7 downto 0);
  signal rounded : integer;
  signal set : boolean;
begin
  u : entity work.counter port map (clk => clk, to_integer(count) => level);
  p : component producer port map (to_word(n) => word, integer(r) => rounded, is_set(flag) => set);

  process (level) is
  begin
    report "level = " & integer'image(level);
  end process;

  process (word, rounded, set) is
  begin
    report "word = " & to_string(word) & ", rounded = " & integer'image(rounded) & ", set = " &
      boolean'image(set);
  end process;

  process is
  begin
    for i in 1 to 3 loop
      wait for 1 ns;
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
    end loop;
    wait for 2 ns;
    report "level " & integer'image(level) & " word " & to_string(word);
    wait;
  end process;
end architecture sim;
