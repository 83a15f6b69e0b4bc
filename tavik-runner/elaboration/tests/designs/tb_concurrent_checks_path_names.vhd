-- Concurrent checks as a verification component places them: concurrent assertions, postponed
-- assertions, concurrent procedure calls with signal parameters and messages naming their
-- instance through 'path_name, 'instance_name and 'simple_name.
library ieee;
use ieee.std_logic_1164.all;

entity onehot_checker is
  generic (NAME : string := "chk");
  port (clk : in std_logic; v : in std_logic_vector);
end entity onehot_checker;

architecture rtl of onehot_checker is
  function count_ones(x : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in x'range loop
      if x(i) = '1' then n := n + 1; end if;
    end loop;
    return n;
  end function;

  procedure check_onehot(signal c : in std_logic; signal x : in std_logic_vector; tag : string) is
  begin
    if rising_edge(c) and count_ones(x) /= 1 then
      report tag & ": " & to_string(x) & " is not one-hot" severity warning;
    end if;
  end procedure;
begin
  check_onehot(clk, v, NAME & " at " & v'path_name);
  postponed assert count_ones(v) <= 1
    report NAME & ": several bits of " & v'simple_name & " in " & rtl'path_name severity note;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk   : std_logic := '0';
  signal grant : std_logic_vector(3 downto 0) := "0001";
  signal sel   : std_logic_vector(0 to 2) := "100";
  signal stop  : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;

  u_grant : entity work.onehot_checker generic map (NAME => "grant") port map (clk, grant);
  u_sel : entity work.onehot_checker generic map (NAME => "sel") port map (clk => clk, v => sel);

  assert not (grant(3) = '1' and sel(0) = '1')
    report "grant(3) with sel(0) at " & time'image(now) severity error;

  stimulus : process
  begin
    report "running " & stimulus'path_name & " / " & stimulus'instance_name;
    wait for 12 ns;
    grant <= "0011";
    wait for 10 ns;
    grant <= "1000";
    sel <= "000";
    wait for 10 ns;
    sel <= "101";
    wait for 10 ns;
    sel <= "100";
    grant <= "0100";
    wait for 10 ns;
    grant <= "1000";
    wait for 10 ns;
    stop <= true;
    report "done in " & sim'simple_name & " of " & tb'simple_name;
    wait;
  end process;
end architecture sim;
