library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal v : std_logic_vector(7 downto 0);
begin
  process
    variable w : std_logic_vector(11 downto 0);
  begin
    for i in 0 to 5 loop
      case i is
        when 0 => v <= 8D"200";
        when 1 => v <= 8SX"F";
        when 2 => v <= X"Z" & O"X" & B"1";
        when 3 => v <= 8UO"17";
        when 4 => v <= 8B"1_0_1";
        when others => v <= 8sb"10";
      end case;
      wait for 1 ns;
      case v is
        when X"C8" => report "0: 200";
        when 8SX"F" => report "1: sign extended";
        when "ZZZZXXX1" => report "2: replicated metavalues";
        when 8O"17" => report "3: octal 17";
        when X"05" => report "4: 5";
        when 8SB"10" => report "5: sign ext binary";
        when others => report "other " & to_string(v);
      end case;
    end loop;
    w := 12X"ABC";
    report to_hstring(w) & " " & to_ostring(w) & " " & to_string(w(11 downto 8)) & " " & to_hstring(std_logic_vector'(12SX"8")) & " " & to_hstring(std_logic_vector'(X"F-"));
    wait;
  end process;
end;
