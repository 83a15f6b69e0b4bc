library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity source is
  port (q : out unsigned(3 downto 0) := "1001"; n : out integer := 7; f : out bit := '0');
end entity source;

architecture rtl of source is
begin
  process is
  begin
    wait for 1 ns;
    q <= "0110";
    n <= 130;
    f <= '1';
    wait;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type flag_array is array (0 to 1) of boolean;
  type pair is record
    count : integer;
    flags : flag_array;
  end record pair;
  function to_word (value : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(value, 8));
  end function to_word;
  function is_set (b : bit) return boolean is
  begin
    return b = '1';
  end function is_set;
  signal v : integer_vector(0 to 2) := (others => -1);
  signal words : std_logic_vector(15 downto 0) := (others => '0');
  signal p : pair := (0, (false, false));
  signal flags : flag_array := (false, false);
begin
  u : entity work.source port map (to_integer(q) => v(1), to_word(n) => words(15 downto 8), is_set(f) => flags(1));
  w : entity work.source port map (to_integer(q) => p.count, to_word(n) => words(7 downto 0), f => open);

  process (v, words, p, flags) is
  begin
    report "v = " & to_string(v(0)) & " " & to_string(v(1)) & " " & to_string(v(2)) & ", words = " &
      to_string(words) & ", p = " & to_string(p.count) & " " & boolean'image(p.flags(0)) & " " &
      boolean'image(p.flags(1)) & ", flags = " &
      boolean'image(flags(0)) & " " & boolean'image(flags(1));
  end process;
end architecture sim;
