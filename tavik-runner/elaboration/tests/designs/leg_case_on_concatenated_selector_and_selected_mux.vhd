library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture rtl of tb is
  signal a, b : std_logic := '0';
  signal sel : std_logic_vector(1 downto 0);
  signal d0, d1, d2, d3 : std_logic_vector(3 downto 0);
  signal y_case, y_with, y_when : std_logic_vector(3 downto 0);
begin
  d0 <= x"1"; d1 <= x"2"; d2 <= x"4"; d3 <= x"8";
  sel <= a & b;

  process (a, b, d0, d1, d2, d3)
  begin
    case std_logic_vector'(a & b) is
      when "00" => y_case <= d0;
      when "01" => y_case <= d1;
      when "10" => y_case <= d2;
      when "11" => y_case <= d3;
      when others => y_case <= (others => 'X');
    end case;
  end process;

  with sel select
    y_with <= d0 when "00",
              d1 when "01",
              d2 when "10",
              d3 when "11",
              "XXXX" when others;

  y_when <= d0 when a = '0' and b = '0' else
            d1 when a = '0' and b = '1' else
            d2 when a = '1' and b = '0' else
            d3;

  process
    constant av : std_logic_vector(0 to 4) := "0011Z";
    constant bv : std_logic_vector(0 to 4) := "01010";
  begin
    for i in av'range loop
      a <= av(i);
      b <= bv(i);
      wait for 1 ns;
      report "a=" & std_logic'image(a) & " b=" & std_logic'image(b) & " case " & to_string(y_case)
        & " with " & to_string(y_with) & " when " & to_string(y_when);
    end loop;
    wait;
  end process;
end architecture;
