library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal short : std_logic_vector(1 downto 0) := "11";
  signal long : std_logic_vector(3 downto 0) := "0011";
  signal other : std_logic_vector(3 downto 0) := "1100";
begin
  process
  begin
    wait for 1 ns;
    report "0011 = 11 : " & boolean'image(long = short);
    report "0011 /= 11 : " & boolean'image(long /= short);
    report "1100 > 11 : " & boolean'image(other > short);
    report "11 < 0011 : " & boolean'image(short < long);
    report "0011 = 3 : " & boolean'image(long = 3);
    report "std_logic_1164 equality 0011 = 0011 : " & boolean'image(long = "0011");
    if long = short then
      report "numeric equality is taken";
    else
      report "element-wise equality is taken";
    end if;
    case long is
      when "0011" => report "case on 0011";
      when others => report "case others";
    end case;
    wait;
  end process;
end architecture;
