library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sink is
  port (d : in unsigned(3 downto 0); n : in integer; b : in boolean; w : in std_logic_vector(7 downto 0);
        r : in real);
end entity sink;

architecture rtl of sink is
begin
  process (d, n, b, w, r) is
  begin
    report "events " & boolean'image(d'event) & " " & boolean'image(n'event) & " " & boolean'image(b'event) &
      " " & boolean'image(w'event) & " " & boolean'image(r'event) & ": n = " & integer'image(n) & ", b = " &
      boolean'image(b) & ", w = " & to_string(w) & ", r = " & real'image(r);
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  component sink is
    port (d : in unsigned(3 downto 0); n : in integer; b : in boolean; w : in std_logic_vector(7 downto 0);
          r : in real);
  end component sink;
  function is_set (v : bit) return boolean is
  begin
    return v = '1';
  end function is_set;
  function to_word (value : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(value, 8));
  end function to_word;
  signal s : unsigned(3 downto 0) := "0011";
  signal f : bit := '0';
  signal k : integer := 5;
  signal k2 : integer := 5;
begin
  u : entity work.sink port map (d => s, n => to_integer(s), b => is_set(f), w => to_word(k), r => real(k));
  c : component sink port map (d => s, n => k2, b => is_set(f), w => to_word(to_integer(s)), r => 0.5);
  process is
  begin
    wait for 1 ns;
    s <= "0110";
    f <= '1';
    wait for 1 ns;
    k <= 200;
    wait for 1 ns;
    k2 <= 7;
    wait for 1 ns;
    wait;
  end process;
end architecture sim;
