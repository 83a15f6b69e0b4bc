-- A Gray-code counter kept in std_logic_vector with numeric_std_unsigned: slv + 1, to_integer(slv),
-- to_slv and comparisons with integers; the bench checks that each step changes one bit.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal bin : std_logic_vector(3 downto 0) := (others => '0');
  signal gray : std_logic_vector(3 downto 0);
  signal running : boolean := true;

  function ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
begin
  clk <= not clk after 5 ns when running;

  process (clk)
  begin
    if rising_edge(clk) then
      bin <= bin + 1;
    end if;
  end process;
  gray <= bin xor ('0' & bin(3 downto 1));

  process
    variable previous : std_logic_vector(3 downto 0) := "0000";
  begin
    for i in 1 to 17 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report integer'image(to_integer(bin)) & " gray " & to_string(gray) & " back " & integer'image(to_integer(gray));
      assert ones(gray xor previous) = 1 report "more than one bit changed" severity error;
      previous := gray;
    end loop;
    report "to_slv(10, 6) = " & to_string(to_slv(10, 6)) & ", bin > 0 " & boolean'image(bin > 0)
      & ", bin * 3 = " & to_string(bin * 3) & ", bin - 2 = " & to_string(bin - 2);
    report "to_stdlogicvector(5, 4) = " & to_string(to_stdlogicvector(5, 4)) & ", F0 srl 2 = "
      & to_string(std_logic_vector'(x"F0") srl 2) & ", maximum " & to_string(maximum(std_logic_vector'("0110"), "0011"));
    running <= false;
    wait;
  end process;
end architecture sim;
