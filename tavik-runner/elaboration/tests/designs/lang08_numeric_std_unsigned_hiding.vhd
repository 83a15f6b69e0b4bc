library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;
entity tb is end entity;
architecture sim of tb is
  signal x : std_logic_vector(3 downto 0) := "0011";
  function to_integer(s : string) return integer is begin return s'length; end function;
begin
  process
    variable y : std_logic_vector(3 downto 0);
  begin
    y := x + 1;
    report boolean'image(x = "0011") & boolean'image(x < 5) & boolean'image(x = 3) & " " & to_string(y) & " " & integer'image(to_integer(y))
      & " " & integer'image(to_integer(string'("abc"))) & " " & to_string(to_slv(10, 6)) & " " & to_string(x sll 1) & " " & boolean'image(x /= y)
      & " " & to_string(maximum(x, y)) & " " & boolean'image((x ?= "0011") = '1') & LF & "second line";
    wait;
  end process;
end architecture;
