library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_signed.all;

entity tb is
end entity;

architecture sim of tb is
  signal a : std_logic_vector(7 downto 0) := x"F0";
  signal b : std_logic_vector(7 downto 0) := x"10";
begin
  process
    variable sum : std_logic_vector(7 downto 0);
    variable prod : std_logic_vector(15 downto 0);
  begin
    wait for 1 ns;
    report "a=" & integer'image(conv_integer(a)) & " b=" & integer'image(conv_integer(b));
    if a < b then
      report "a < b as signed";
    else
      report "a >= b as signed";
    end if;
    if a < 0 then
      report "a negative";
    end if;
    sum := a + b;
    report "a+b=" & integer'image(conv_integer(sum));
    prod := a * b;
    report "a*b=" & integer'image(conv_integer(prod));
    sum := abs a;
    report "abs a=" & integer'image(conv_integer(sum));
    sum := -a;
    report "-a=" & integer'image(conv_integer(sum));
    sum := a + 200;
    report "a+200=" & integer'image(conv_integer(sum));
    sum := shr(a, "10");
    report "shr a 2=" & integer'image(conv_integer(sum));
    wait;
  end process;
end architecture;
