-- Sequential conditional and selected signal assignments with delays and waveforms, conditional and
-- selected variable assignments, select? with don't-care choices, and the condition operator on
-- std_ulogic in if and while conditions.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal req : std_logic_vector(2 downto 0) := "000";
  signal grant : std_logic_vector(2 downto 0);
  signal pulse : std_logic := '0';
  signal mode : natural range 0 to 3 := 0;
  signal level : integer := 0;
begin
  arbiter : process (req)
  begin
    with req select? grant <=
      "100" when "1--",
      "010" when "01-",
      "001" when "001",
      "000" when others;
  end process;

  shaper : process (mode)
  begin
    if mode = 1 then
      pulse <= '1', '0' after 2 ns;
    elsif mode = 2 then
      pulse <= '1', '0' after 1 ns, '1' after 3 ns, '0' after 4 ns;
    end if;
    level <= 10 after 1 ns when mode = 1 else
             20 after 2 ns when mode = 2 else
             -1;
  end process;

  watch : process (pulse, level)
  begin
    report "pulse " & std_logic'image(pulse) & " level " & integer'image(level) & " at " & to_string(now);
  end process;

  test : process
    variable v : integer;
    variable name : string(1 to 4);
    variable flag : std_ulogic := 'H';
    variable n : natural := 0;
  begin
    for i in 0 to 7 loop
      req <= std_logic_vector(to_unsigned(i, 3));
      wait for 0 ns;
      wait for 0 ns;
      v := 100 when grant = "100" else 10 when grant = "010" else 1 when grant = "001" else 0;
      with grant select name := "high" when "100", "mid " when "010", "low " when "001", "none" when others;
      report "req " & to_string(req) & " grant " & to_string(grant) & " " & name & " " & integer'image(v);
    end loop;
    if flag then
      report "H is true";
    end if;
    flag := 'L';
    while not flag loop
      n := n + 1;
      flag := '1' when n = 3 else 'L';
    end loop;
    report "loop ran " & integer'image(n);
    mode <= 1;
    wait for 5 ns;
    mode <= 2;
    wait for 6 ns;
    mode <= 3;
    wait for 2 ns;
    wait;
  end process;
end architecture;
