-- GHDL 2.0 matches no choice with '-' elements in a matching case statement, against the language; the expected
-- output follows the language.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal sel : std_ulogic_vector(2 downto 0) := "000";
  signal y : natural;
  function to_suv (n : natural) return std_ulogic_vector is
    variable r : std_ulogic_vector(2 downto 0);
  begin
    for i in 0 to 2 loop
      if (n / 2 ** i) mod 2 = 1 then
        r(i) := '1';
      else
        r(i) := '0';
      end if;
    end loop;
    return r;
  end function;
begin
  process (sel)
  begin
    case? sel is
      when "1--" => y <= 1;
      when "01-" => y <= 2;
      when "001" => y <= 3;
      when others => y <= 0;
    end case?;
  end process;

  process
    variable code : natural;
    variable seen : string(1 to 8);
  begin
    for i in 0 to 7 loop
      sel <= to_suv(i);
      wait for 1 ns;
      case? sel is
        when "1-1" => code := 5;
        when "1-0" => code := 4;
        when "0-0" => code := 1;
        when others => code := 9;
      end case?;
      seen(i + 1) := character'val(character'pos('0') + y);
      assert (code = 5) = (sel(2) = '1' and sel(0) = '1');
    end loop;
    assert seen = "03221111" report seen;
    report "select " & seen & " last " & integer'image(code);
    wait;
  end process;
end architecture sim;
