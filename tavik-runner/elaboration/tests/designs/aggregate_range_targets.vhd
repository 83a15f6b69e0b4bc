-- Named aggregate targets with range choices: each range names a slice of the value, in the direction
-- the ranges give; index choices name single elements beside them.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal hi, lo : std_logic_vector(1 downto 0);
  signal flag : std_logic;
  signal wide : std_logic_vector(2 downto 0);
  signal word_in : std_logic_vector(7 downto 0) := x"A5";
  signal nib_hi, nib_lo : std_logic_vector(3 downto 0);
begin
  -- A concurrent assignment splits a byte into its nibbles.
  (7 downto 4 => nib_hi, 3 downto 0 => nib_lo) <= word_in;

  process
    variable a, b : std_logic_vector(1 downto 0);
    variable x : std_logic;
    variable w : std_logic_vector(2 downto 0);
    variable up : bit_vector(0 to 1);
    variable ups : bit_vector(2 to 3);
    variable u1 : bit;
  begin
    (3 downto 2 => a, 1 downto 0 => b) := std_logic_vector'("1001");
    report "a=" & to_string(a) & " b=" & to_string(b);
    (3 downto 1 => w, 0 => x) := std_logic_vector'("0110");
    report "w=" & to_string(w) & " x=" & to_string(x);
    (0 => x, 3 downto 1 => w) := std_logic_vector'("1101");
    report "w=" & to_string(w) & " x=" & to_string(x);
    (0 to 1 => up, 2 to 3 => ups) := bit_vector'("0111");
    report "up=" & to_string(up) & " ups=" & to_string(ups);
    (0 to 1 => up, 2 => u1, 3 => ups(3)) := bit_vector'("1000");
    report "up=" & to_string(up) & " u1=" & to_string(u1) & " ups=" & to_string(ups);
    (3 downto 2 => hi, 1 downto 0 => lo) <= std_logic_vector'("0111");
    wait for 1 ns;
    report "hi=" & to_string(hi) & " lo=" & to_string(lo);
    report "nib_hi=" & to_hstring(nib_hi) & " nib_lo=" & to_hstring(nib_lo);
    (3 downto 1 => wide, 0 => flag) <= std_logic_vector'("1010") after 2 ns;
    word_in <= x"3C";
    wait for 3 ns;
    report "wide=" & to_string(wide) & " flag=" & to_string(flag);
    report "nib_hi=" & to_hstring(nib_hi) & " nib_lo=" & to_hstring(nib_lo);
    (3 downto 2 => a, 1 downto 0 => b) := std_logic_vector'("10011");
    report "not reached";
    wait;
  end process;
end architecture;
