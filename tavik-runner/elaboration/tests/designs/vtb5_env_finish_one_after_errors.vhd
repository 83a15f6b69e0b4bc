-- A self-checking bench that reports each mismatch with severity error, keeps going, and ends with
-- finish(1) so the test runner sees a failing status once any check failed.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.finish;

entity tb is
end entity;

architecture bench of tb is
  function model_add(a, b : unsigned) return unsigned is
  begin
    return resize(a, a'length + 1) + b;
  end function;
  signal a, b : unsigned(3 downto 0) := (others => '0');
  signal sum : unsigned(4 downto 0);
begin
  -- A DUT with a seeded bug: the carry is lost when both operands are above 11.
  sum <= ('0' & (a + b)) when a > 11 and b > 11 else ('0' & a) + b;

  check : process
    variable failures : natural := 0;
  begin
    for i in 10 to 13 loop
      for j in 11 to 13 loop
        a <= to_unsigned(i, 4);
        b <= to_unsigned(j, 4);
        wait for 1 ns;
        if sum /= model_add(a, b) then
          failures := failures + 1;
          report "mismatch " & to_string(i) & "+" & to_string(j) & ": got " & to_string(to_integer(sum)) &
            " expected " & to_string(to_integer(model_add(a, b))) severity error;
        end if;
      end loop;
    end loop;
    report to_string(failures) & " failures";
    if failures > 0 then
      finish(1);
    end if;
    finish(0);
    wait;
  end process;
end architecture;
