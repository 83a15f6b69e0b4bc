-- Unconstrained ports sized by their actuals: a vector slice of a descending signal and an ascending
-- one, arrays of unconstrained vectors, and a record with an unconstrained string and an array of
-- vectors; the probe reports the attributes it sees and the values, and drives an unconstrained output.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pk is
  type word_array is array (natural range <>) of std_logic_vector;
  type chan_t is record
    tag : string;
    words : word_array;
  end record;
end package pk;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pk.all;

entity probe is
  generic (ID : natural);
  port (d : in std_logic_vector; w : in word_array; c : in chan_t; q : out std_logic_vector);
end entity probe;

architecture a of probe is
begin
  process
  begin
    report integer'image(ID) & ": d " & integer'image(d'left) & " " & integer'image(d'right) & " "
      & boolean'image(d'ascending) & " w " & integer'image(w'left) & " to " & integer'image(w'right)
      & " elem " & integer'image(w(w'left)'left) & " " & integer'image(w(w'left)'length)
      & " c.tag " & c.tag & " " & integer'image(c.tag'left) & " words " & integer'image(c.words'length)
      & "x" & integer'image(c.words(c.words'left)'length) & " q " & integer'image(q'left) & " "
      & integer'image(q'right);
    wait for 1 ns;
    report integer'image(ID) & ": d=" & to_string(d) & " w(left)=" & to_string(w(w'left)) & " c.words(right)="
      & to_string(c.words(c.words'right));
    wait;
  end process;
  q <= not d;
end architecture a;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pk.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal v : std_logic_vector(15 downto 0) := x"A53C";
  signal u : std_logic_vector(0 to 7) := x"0F";
  signal wa : word_array(3 downto 1)(0 to 2) := ("001", "010", "100");
  signal wb : word_array(0 to 1)(5 downto 2) := (x"1", x"2");
  signal ca : chan_t(tag(1 to 3), words(0 to 0)(1 downto 0)) := ("abc", (0 => "10"));
  signal cb : chan_t(tag(2 to 6), words(1 to 2)(7 downto 0)) := ("hello", (x"11", x"22"));
  signal qa : std_logic_vector(4 to 11);
  signal qb : std_logic_vector(7 downto 0);
begin
  p0 : entity work.probe generic map (0) port map (d => v(11 downto 4), w => wa, c => ca, q => qa);
  p1 : entity work.probe generic map (1) port map (d => u, w => wb, c => cb, q => qb);
  process
  begin
    wait for 2 ns;
    report "qa " & to_string(qa) & " qb " & to_string(qb);
    wait;
  end process;
end architecture sim;
