library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant W : integer := 6;
  signal a, b : std_logic_vector(W - 1 downto 0);
  signal sum : std_logic_vector(W downto 0);
  signal diff : std_logic_vector(W - 1 downto 0);
  signal prod : std_logic_vector(2 * W - 1 downto 0);
begin
  sum <= std_logic_vector(resize(unsigned(a), W + 1) + unsigned(b));
  diff <= std_logic_vector(signed(a) - signed(b));
  prod <= std_logic_vector(unsigned(a) * unsigned(b));

  process
    variable errors : natural := 0;
  begin
    for x in 0 to 63 loop
      for y in 0 to 63 loop
        if (x * 7 + y * 3) mod 61 = 0 then
          a <= std_logic_vector(to_unsigned(x, W));
          b <= std_logic_vector(to_unsigned(y, W));
          wait for 1 ns;
          if to_integer(unsigned(sum)) /= x + y then errors := errors + 1; end if;
          if to_integer(unsigned(prod)) /= x * y then errors := errors + 1; end if;
          report integer'image(x) & " " & integer'image(y) & " sum " & integer'image(to_integer(unsigned(sum)))
            & " diff " & integer'image(to_integer(signed(diff))) & " prod " & integer'image(to_integer(unsigned(prod)));
        end if;
      end loop;
    end loop;
    report "errors " & integer'image(errors);
    wait;
  end process;
end architecture;
