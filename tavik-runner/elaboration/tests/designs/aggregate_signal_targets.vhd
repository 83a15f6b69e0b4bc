library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal carry, sum : std_logic;
  signal hi, lo : std_logic := 'U';
  signal a, b : unsigned(0 downto 0) := "1";
  signal bus2 : std_logic_vector(1 downto 0) := "10";
  signal b0, b1, b2 : bit;
begin
  -- A half adder written with an aggregate target, as RTL often does.
  adder : process (a, b)
  begin
    (carry, sum) <= std_logic_vector(('0' & a) + b);
  end process adder;

  process
    variable x, y : integer;
    variable q, w : std_logic;
    variable bits : bit_vector(2 downto 0) := "110";
  begin
    (hi, lo) <= bus2;
    (b2, b1, b0) <= transport bits after 2 ns;
    wait for 1 ns;
    report "hi " & std_logic'image(hi) & " lo " & std_logic'image(lo) & " carry " & std_logic'image(carry) &
           " sum " & std_logic'image(sum);
    (lo, hi) <= bus2;
    (q, w) := std_logic_vector'("01");
    (q, w) := std_logic_vector'(w & q);
    wait for 2 ns;
    report "swapped " & std_logic'image(hi) & std_logic'image(lo) & " q w " & std_logic'image(q) &
           std_logic'image(w) & " bits " & bit'image(b2) & bit'image(b1) & bit'image(b0);
    wait;
  end process;
end architecture sim;
