-- Package constants of narrow and wide scalar subtypes (negative values of small ranges, enumerations,
-- characters, physical and floating-point values) and composite ones, read inside loops of functions and
-- processes that native code runs, including a deferred constant set by the package body.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package consts is
  type small_t is range -100 to 100;
  type level_t is (low, mid, high);
  constant SMALL_NEG  : small_t := -77;
  constant TINY       : integer range -3 to 3 := -3;
  constant WIDE       : integer := -2147483647;
  constant HUGE_TIME  : time := -9223372036854775807 fs;
  constant LEVEL      : level_t := high;
  constant MARK       : character := 'z';
  constant RATIO      : real := -0.375;
  constant BIT_X      : std_ulogic := 'X';
  constant PATTERN    : std_ulogic_vector(0 to 7) := "01XZ10HL";
  constant WEIGHTS    : integer_vector(1 to 4) := (-1, 2, -3, 4);
  constant DEFERRED   : small_t;
  function weighted(n : natural) return integer;
end package;

package body consts is
  constant DEFERRED : small_t := SMALL_NEG + 7;

  function weighted(n : natural) return integer is
    variable acc : integer := 0;
  begin
    for k in 1 to n loop
      acc := acc + WEIGHTS(1 + k mod 4) * integer(SMALL_NEG) + TINY;
    end loop;
    return acc;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use std.env.all;
use work.consts.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_ulogic := '0';
begin
  clk <= not clk after 5 ns;

  process (clk)
    variable sum     : integer := 0;
    variable r       : real := 0.0;
    variable t       : time := 0 fs;
    variable levels  : natural := 0;
    variable marks   : natural := 0;
    variable unknown : natural := 0;
    variable edges   : natural := 0;
  begin
    if rising_edge(clk) then
      edges := edges + 1;
      for k in 1 to 10 loop
        sum := sum + integer(SMALL_NEG) + TINY + integer(DEFERRED);
        r := r + RATIO;
        if LEVEL = high then
          levels := levels + level_t'pos(LEVEL);
        end if;
        if MARK > 'y' then
          marks := marks + 1;
        end if;
        if PATTERN(k mod 8) = BIT_X then
          unknown := unknown + 1;
        end if;
      end loop;
      if edges = 1 then
        t := HUGE_TIME;
      end if;
      if edges = 20 then
        report "sum " & integer'image(sum) & ", real " & real'image(r) & ", levels " & integer'image(levels)
          & ", marks " & integer'image(marks) & ", unknown " & integer'image(unknown);
        report "weighted " & integer'image(weighted(13)) & ", wide " & integer'image(WIDE - 1)
          & ", time " & time'image(t) & ", deferred " & small_t'image(DEFERRED);
        finish;
      end if;
    end if;
  end process;
end architecture;
