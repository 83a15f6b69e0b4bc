library ieee;
use ieee.std_logic_1164.all;
package checks is
  procedure watch(signal s : in std_logic_vector; constant name : in string; constant limit : in natural);
end;
package body checks is
  procedure watch(signal s : in std_logic_vector; constant name : in string; constant limit : in natural) is
    variable ones : natural;
  begin
    loop
      wait on s;
      ones := 0;
      for i in s'range loop
        if s(i) = '1' then ones := ones + 1; end if;
      end loop;
      assert ones <= limit
        report name & " has " & integer'image(ones) & " ones at " & time'image(now) & " in " & s'path_name
        severity warning;
      if s(s'left) = 'U' then
        report name & " left bit uninitialised" severity error;
      end if;
    end loop;
  end;
end;
library ieee;
use ieee.std_logic_1164.all;
use work.checks.all;
entity tb is end;
architecture a of tb is
  signal a : std_logic_vector(3 downto 0) := "0000";
  signal b : std_logic_vector(0 to 5) := (others => '0');
begin
  watch(a, "a", 2);
  g : for k in 0 to 1 generate
    signal local : std_logic_vector(1 downto 0) := "00";
  begin
    watch(local, "local" & integer'image(k), k);
    local <= "11" after (k + 1) * 1 ns;
  end generate;
  watch(s => b, name => "b", limit => 1);
  process begin
    a <= "0111"; b <= "110000"; wait for 5 ns;
    a <= "U000"; wait for 1 ns;
    report "end";
    wait;
  end process;
end;
