-- A barrel-shifter DUT checked against numeric_std: shift_left/shift_right of signed keep the sign on
-- right shifts, rotate_left/rotate_right wrap, sll/srl/ror/rol operators with negative counts, and
-- resize of signed truncates from the left keeping the sign bit.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity shifter is
  port (a : in signed(7 downto 0); amount : in integer range -8 to 8; op : in std_logic_vector(1 downto 0);
        y : out signed(7 downto 0));
end entity;

architecture rtl of shifter is
begin
  with op select y <=
    shift_left(a, amount) when "00",
    shift_right(a, amount) when "01",
    rotate_left(a, amount) when "10",
    rotate_right(a, amount) when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal a, y : signed(7 downto 0);
  signal amount : integer range -8 to 8 := 0;
  signal op : std_logic_vector(1 downto 0);
begin
  dut : entity work.shifter port map (a, amount, op, y);

  process
    constant values : integer_vector := (-100, 77, -1);
    constant amounts : integer_vector := (0, 1, 3, 7, 8);
  begin
    for v in values'range loop
      a <= to_signed(values(v), 8);
      for k in amounts'range loop
        amount <= amounts(k);
        for o in 0 to 3 loop
          op <= std_logic_vector(to_unsigned(o, 2));
          wait for 1 ns;
        end loop;
        report to_string(a) & " by " & integer'image(amount) & ": " & to_string(shift_left(a, amount)) & " " &
          to_string(shift_right(a, amount)) & " " & to_string(rotate_left(a, amount)) & " " & to_string(y);
      end loop;
    end loop;
    a <= "10010110";
    wait for 1 ns;
    report "sll -2 " & to_string(a sll -2) & " srl 2 " & to_string(a srl 2) & " ror -3 " & to_string(a ror -3) &
      " rol 11 " & to_string(a rol 11) & " sla 1 " & to_string(a sla 1) & " sra 2 " & to_string(a sra 2);
    report "resize -100 to 4 " & to_string(resize(to_signed(-100, 8), 4)) & " to 12 " &
      to_string(resize(to_signed(-100, 8), 12)) & " 100 to 4 " & to_string(resize(to_signed(100, 8), 4));
    report "unsigned resize " & to_string(resize(unsigned'("10110110"), 3)) & " " &
      to_string(resize(unsigned'("101"), 6));
    wait;
  end process;
end architecture;
