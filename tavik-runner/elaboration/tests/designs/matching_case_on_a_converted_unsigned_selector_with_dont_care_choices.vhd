library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal q : unsigned(3 downto 0) := "1010";
  signal dec : std_logic_vector(1 downto 0);
begin
  process (q)
  begin
    case? std_logic_vector(q) is
      when "0---" => dec <= "01";
      when "1---" => dec <= "10";
      when others => dec <= "XX";
    end case?;
  end process;
  process
  begin
    wait for 1 ns;
    report "dec=" & to_string(dec);
    wait;
  end process;
end;
