-- Vector signals assigned whole from expressions read as their transactions are scheduled: a rotation by
-- slice and concatenation, a value of the opposite direction, two processes driving halves of a resolved
-- vector that a third statement drives whole, a zero-delay assignment of the value held that drops a
-- pending transaction, a force on one element under whole-vector assignments, and a length mismatch found
-- when the statement runs.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture test of tb is
  signal ring : std_logic_vector(7 downto 0) := "00000011";
  signal up : std_logic_vector(0 to 7);
  signal halves : std_logic_vector(7 downto 0);
  signal held : std_logic_vector(3 downto 0) := "0000";
  signal forced : std_logic_vector(3 downto 0) := "0000";
  signal short : std_logic_vector(3 downto 0);
begin
  halves <= (0 => 'H', others => 'Z');

  upper : process is
    variable nibble : std_logic_vector(3 downto 0) := "1010";
  begin
    halves(7 downto 4) <= nibble;
    wait for 1 ns;
    halves(7 downto 4) <= nibble(2 downto 0) & 'Z';
    wait;
  end process upper;

  lower : process is
  begin
    halves(3 downto 0) <= "01HL";
    wait for 1 ns;
    halves(3 downto 0) <= halves(7 downto 4) xor "1111";
    wait;
  end process lower;

  check : process is
    variable count : natural := 3;
  begin
    for step in 1 to 3 loop
      ring <= ring(6 downto 0) & ring(7);
      wait for 1 ns;
      report "ring " & to_string(ring);
    end loop;
    up <= ring;
    wait for 0 ns;
    report "up " & to_string(up) & " up(0) " & std_logic'image(up(0));
    report "halves " & to_string(halves);
    wait for 1 ns;
    report "halves " & to_string(halves);
    -- The later zero-delay assignment of the value held drops the pending one.
    held <= "1111" after 2 ns;
    wait for 1 ns;
    held <= held;
    wait for 3 ns;
    report "held " & to_string(held);
    forced(1) <= force '1';
    forced <= "1000";
    wait for 1 ns;
    report "forced " & to_string(forced);
    forced(1) <= release;
    forced <= forced(2 downto 0) & forced(3);
    wait for 1 ns;
    report "released " & to_string(forced);
    short <= ring(count downto 0);
    wait for 1 ns;
    report "short " & to_string(short);
    count := 4;
    short <= ring(count downto 0);
    report "not reached";
    wait;
  end process check;
end architecture test;
