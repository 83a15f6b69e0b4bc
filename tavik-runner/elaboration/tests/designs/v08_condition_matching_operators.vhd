-- The condition operator, implicit condition conversion in every kind of condition, and the matching
-- relational operators on std_ulogic, std_ulogic_vector, bit and bit_vector.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type level is (low, high);
  function "??"(l : level) return boolean is
  begin
    return l = high;
  end function;
  constant logic_values : std_ulogic_vector := "UX01ZWLH-";
  signal en : std_ulogic := '0';
  signal seen : natural := 0;  -- 1 for a ns after en rises
begin
  seen <= 1 when en and not en'delayed(1 ns) else 0;
  process
    variable b : boolean;
    variable n : natural;
    variable line_text : string(1 to 9);
    variable count : std_ulogic_vector(3 downto 0) := "0000";
    variable lv : level := high;
  begin
    for i in logic_values'range loop
      b := ?? logic_values(i);
      line_text(i + 1) := 'T' when b else 'f';
    end loop;
    report "?? over UX01ZWLH- = " & line_text;
    -- implicit conversion in if, elsif, while, exit, next, assert and a conditional assignment
    if en then report "wrong if"; elsif not en then report "elsif took not en"; end if;
    n := 0;
    while not count(3) loop
      count := std_ulogic_vector(unsigned(count) + 1);
      next when count(0);
      n := n + 1;
      exit when count(2) and count(1);
    end loop;
    report "while/next/exit n=" & integer'image(n) & " count=" & to_string(count);
    assert count(1) report "assert on std_ulogic" severity error;
    assert std_ulogic'('0') report "assert '0' fires" severity note;
    b := true when std_ulogic'('H') else false;
    report "cond assign " & boolean'image(b);
    if lv then report "user ?? on level"; end if;
    if bit'('1') and '1' then report "bit condition"; end if;
    -- matching relations
    report "?= " & to_string(std_ulogic'('1') ?= 'H') & to_string(std_ulogic'('0') ?= 'L') &
           to_string(std_ulogic'('1') ?= '-') & to_string(std_ulogic'('X') ?= '1') &
           to_string(std_ulogic'('Z') ?= '0') & to_string(std_ulogic'('U') ?= '1') &
           to_string(std_ulogic'('0') ?/= '1') & to_string(std_ulogic'('W') ?/= '-');
    report "vec ?= " & to_string(std_ulogic_vector'("1H0L") ?= "110-") &
           to_string(std_ulogic_vector'("10X1") ?= "10-1") & to_string(std_ulogic_vector'("10X1") ?= "1011") &
           to_string(std_ulogic_vector'("1001") ?= "1011") & to_string(std_ulogic_vector'("1001") ?/= "1011") &
           to_string(std_ulogic_vector'("1U01") ?= "0U01");
    report "ordering " & to_string(std_ulogic'('0') ?< '1') & to_string(std_ulogic'('1') ?< '1') &
           to_string(std_ulogic'('L') ?<= 'H') & to_string(std_ulogic'('H') ?> 'L') &
           to_string(std_ulogic'('X') ?> '0') & to_string(std_ulogic'('1') ?>= 'X') &
           to_string(std_ulogic'('0') ?>= '0');
    report "unsigned " & to_string(unsigned'("0110") ?< unsigned'("0111")) &
           to_string(unsigned'("1000") ?> unsigned'("0111")) & to_string(signed'("1000") ?> signed'("0111")) &
           to_string(unsigned'("01-0") ?= unsigned'("0110")) & to_string(unsigned'("0X10") ?<= unsigned'("0110"));
    report "bit " & bit'image(bit'('1') ?= '1') & bit'image(bit_vector'("101") ?= "100") &
           bit'image(bit'('0') ?< '1') & bit'image(bit'('1') ?>= '1') & bit'image(bit_vector'("11") ?/= "11");
    if std_ulogic_vector'("1-") ?= "10" then report "if on a matching result"; end if;
    en <= '1';
    wait for 0 ns;
    wait for 0 ns;
    report "concurrent conditional with a condition conversion: seen=" & integer'image(seen);
    wait for 2 ns;
    report "a ns later: seen=" & integer'image(seen);
    wait;
  end process;
end architecture;
