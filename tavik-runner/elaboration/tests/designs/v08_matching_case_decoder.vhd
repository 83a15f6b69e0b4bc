-- Matching case statements: '-' choices in vector and scalar case? statements, 'H'/'L' against '1'/'0',
-- others, and a priority decoder whose choices do not overlap.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  function priority(req : std_ulogic_vector(3 downto 0)) return integer is
  begin
    case? req is
      when "1---" => return 3;
      when "01--" => return 2;
      when "001-" => return 1;
      when "0001" => return 0;
      when others => return -1;
    end case?;
  end function;
  function kind(b : std_ulogic) return string is
  begin
    case? b is
      when '1' => return "one";
      when '0' => return "zero";
      when others => return "other";
    end case?;
  end function;
  signal req : std_ulogic_vector(3 downto 0) := "0000";
  signal grant : integer := -1;
begin
  -- a concurrent matching selection drives the grant from the request
  with req select? grant <= 3 when "1---", 2 when "01--", 1 when "001-", 0 when "0001", -1 when others;
  process
    type vectors is array (natural range <>) of std_ulogic_vector(3 downto 0);
    constant cases : vectors := ("0000", "0001", "001L", "0H10", "1XXX", "H000", "0LH1", "00X1", "0Z01");
    variable t : string(1 to 5);
  begin
    for i in cases'range loop
      req <= cases(i);
      wait for 1 ns;
      report to_string(cases(i)) & " -> " & integer'image(priority(cases(i))) & " / " & integer'image(grant);
    end loop;
    report kind('1') & " " & kind('H') & " " & kind('L') & " " & kind('X') & " " & kind('-') & " " & kind('Z');
    wait;
  end process;
end architecture;
