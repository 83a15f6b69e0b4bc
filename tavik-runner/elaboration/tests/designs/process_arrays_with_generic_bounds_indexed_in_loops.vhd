-- Array variables of a process whose bounds come from generics, indexed, sliced and measured in loops:
-- ascending and descending ranges, integer, vector and record elements.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (N : positive := 40; LO : integer := -3; HI : integer := 12);
end entity;

architecture sim of tb is
  type int_array is array (integer range <>) of integer;
  type word_array is array (natural range <>) of unsigned(15 downto 0);
  type pair is record
    key : integer;
    tag : character;
  end record;
  type pair_array is array (integer range <>) of pair;
begin
  process
    variable a : int_array(0 to N - 1);
    variable d : int_array(HI downto LO);
    variable w : word_array(N - 1 downto 0);
    variable p : pair_array(LO to HI);
    variable t, j, sum : integer;
    variable h : unsigned(15 downto 0) := x"00FF";
  begin
    -- insertion sort of a pseudo-random sequence
    t := 7;
    for i in a'range loop
      t := (t * 75 + 74) mod 1009;
      a(i) := t;
    end loop;
    for i in 1 to a'high loop
      t := a(i);
      j := i - 1;
      while j >= a'low and a(j) > t loop
        a(j + 1) := a(j);
        j := j - 1;
      end loop;
      a(j + 1) := t;
    end loop;
    for i in 1 to a'high loop
      assert a(i - 1) <= a(i) report "not sorted at " & integer'image(i) severity failure;
    end loop;
    report "sorted " & integer'image(a(a'left)) & " .. " & integer'image(a(a'right)) & " length "
      & integer'image(a'length);
    -- a descending range read from both ends
    for i in d'range loop
      d(i) := i * i - 2 * i;
    end loop;
    sum := 0;
    for i in d'reverse_range loop
      sum := sum * 3 mod 100003 + d(i);
    end loop;
    report "descending left " & integer'image(d'left) & " right " & integer'image(d'right) & " high "
      & integer'image(d'high) & " low " & integer'image(d'low) & " sum " & integer'image(sum);
    -- vector elements, and slices of the array
    for i in w'range loop
      h := rotate_left(h, 3) xor to_unsigned(i, 16);
      w(i) := h;
    end loop;
    w(N / 2 - 1 downto 0) := w(N - 1 downto N / 2);
    h := (others => '0');
    for i in w'reverse_range loop
      h := h + w(i);
    end loop;
    report "words " & to_hstring(h) & " " & to_hstring(w(0)) & " " & to_hstring(w(w'high));
    -- record elements
    for i in p'range loop
      p(i) := (key => i * 5 mod 7, tag => character'val(character'pos('a') + i - LO));
    end loop;
    t := 0;
    for i in p'range loop
      if p(i).key > 2 then
        t := t + p(i).key;
      end if;
    end loop;
    report "pairs " & integer'image(t) & " " & p(p'left).tag & p(p'right).tag;
    wait;
  end process;
end architecture;
