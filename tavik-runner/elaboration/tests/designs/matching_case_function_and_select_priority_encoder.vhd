library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  function prio(r : std_logic_vector(3 downto 0)) return integer is
  begin
    case? r is
      when "1---" => return 3;
      when "01--" => return 2;
      when "001-" => return 1;
      when "0001" => return 0;
      when others => return -1;
    end case?;
  end;
  function to_slv(i : natural) return std_logic_vector is variable r : std_logic_vector(3 downto 0); variable n : natural := i; begin for k in 0 to 3 loop if n mod 2 = 1 then r(k) := '1'; else r(k) := '0'; end if; n := n / 2; end loop; return r; end;
  signal req : std_logic_vector(3 downto 0);
  signal g : std_logic_vector(1 downto 0);
begin
  with req select? g <= "11" when "1---", "10" when "01--", "01" when "001-", "00" when others;
  process begin
    for i in 0 to 15 loop
      req <= to_slv(i);
      wait for 1 ns;
      report integer'image(i) & " prio=" & integer'image(prio(req)) & " g=" & to_string(g);
    end loop;
    wait;
  end process;
end;
