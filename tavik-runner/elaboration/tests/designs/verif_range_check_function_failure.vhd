library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal temp_code : unsigned(7 downto 0) := x"40";
  signal celsius : integer;
  signal alarm : boolean;

  -- converts a sensor code to degrees; codes above 0xF0 are invalid and must stop the run
  function to_celsius(code : unsigned) return integer is
    constant c : natural := to_integer(code);
  begin
    assert c <= 16#F0# report "sensor code " & to_hstring(code) & " is out of range" severity failure;
    return (c * 5) / 4 - 40;
  end function;
begin
  celsius <= to_celsius(temp_code);
  alarm <= celsius > 150;

  watch : process (alarm)
  begin
    if alarm then
      report "over temperature: " & integer'image(celsius) & " C" severity warning;
    elsif now > 0 ns then
      report "temperature normal again: " & integer'image(celsius) & " C";
    end if;
  end process;

  stim : process
    type code_list is array (natural range <>) of natural;
    constant codes : code_list := (16#00#, 16#40#, 16#A0#, 16#F0#, 16#80#, 16#F1#, 16#10#);
  begin
    for i in codes'range loop
      temp_code <= to_unsigned(codes(i), 8);
      wait for 10 ns;
      report "code " & to_hstring(temp_code) & " -> " & integer'image(celsius) & " C";
    end loop;
    report "all codes done";
    wait;
  end process;
end architecture;
