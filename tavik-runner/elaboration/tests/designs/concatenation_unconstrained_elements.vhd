library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture sim of tb is
  type sample_array is array (natural range <>) of signed;
  function pair(a, b : signed) return sample_array is
  begin
    return a & b;
  end function;
begin
  process
    variable p : sample_array(0 to 1)(3 downto 0);
    variable line : sample_array(0 to 3)(7 downto 0);
    variable delay : sample_array(0 to 3)(7 downto 0) := (others => (others => '1'));
    variable din : signed(3 downto 0) := x"5";
  begin
    p := pair(din, din + 1);
    report to_string(p(0)) & " " & to_string(p(1)) & " " & integer'image(p'length);
    line := delay(1 to 3) & resize(din, 8);
    report to_string(line(3));
    line := din & delay(0 to 2);
    report "not reached";
    wait;
  end process;
end architecture;
