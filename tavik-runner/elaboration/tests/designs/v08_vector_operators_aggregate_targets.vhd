-- VHDL-2008 vector operators: array-scalar logical operators, shifts and rotations of std_ulogic_vector,
-- std_logic_vector as a subtype of std_ulogic_vector, NUMERIC_STD_UNSIGNED arithmetic, and aggregates of
-- slices and elements as assignment targets.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;
entity tb is end entity;
architecture sim of tb is
  signal hi, lo : std_logic_vector(3 downto 0);
  signal flag : std_ulogic;
  signal wide : std_ulogic_vector(8 downto 0);
begin
  process
    variable u : std_ulogic_vector(7 downto 0) := "1100H0LX";
    variable l : std_logic_vector(7 downto 0);
    variable b : bit_vector(3 downto 0) := "1010";
    variable top, bottom : std_ulogic_vector(3 downto 0);
    variable c : std_ulogic;
    variable n : natural;
  begin
    report "array-scalar " & to_string(u and '1') & " " & to_string('0' or u) & " " & to_string(u xor '1') &
           " " & to_string(b nand '1') & " " & to_string('1' nor b) & " " & to_string(u xnor 'X');
    report "shifts " & to_string(u sll 2) & " " & to_string(u srl 3) & " " & to_string(u rol 1) & " " &
           to_string(u ror 2) & " " & to_string(u sll -1) & " " & to_string(u srl 9);
    l := u;  -- the same type now
    u := l(3 downto 0) & l(7 downto 4);
    report "subtype " & to_string(l) & " swapped " & to_string(u);
    l := x"3C";
    report "unsigned arithmetic " & to_string(l + 1) & " " & to_string(l - x"3D") & " " & to_string(l * "10") &
           " " & integer'image(to_integer(l)) & " " & to_string(to_slv(200, 8)) & " " &
           boolean'image(l > 59) & " " & to_string(l / 7) & " " & to_string(l mod "101");
    report "metavalues " & to_string(to_01(std_ulogic_vector'("1HLZ"))) & " " &
           to_string(to_01(std_ulogic_vector'("10X1"), 'H'));
    -- aggregate targets
    (top, bottom) := std_ulogic_vector'(x"5A");
    (c, top(2 downto 0)) := std_ulogic_vector'("1011");
    report "variable aggregate target " & to_string(top) & " " & to_string(bottom) & " " & std_ulogic'image(c);
    (hi, lo) <= std_logic_vector'(x"E7");
    (flag, wide(3 downto 0), wide(8 downto 4)) <= std_ulogic_vector'("1" & x"F" & "00100");
    wait for 0 ns;
    report "signal aggregate target " & to_string(hi) & " " & to_string(lo) & " " & std_ulogic'image(flag) &
           " " & to_string(wide);
    (hi(0), hi(1)) <= std_ulogic_vector'("10") after 1 ns;
    wait for 1 ns;
    report "element targets " & to_string(hi);
    wait;
  end process;
end architecture;
