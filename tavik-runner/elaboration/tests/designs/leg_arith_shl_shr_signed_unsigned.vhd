library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable u : unsigned(7 downto 0);
    variable s : signed(7 downto 0);
    variable errors : integer := 0;
  begin
    u := "10010110";
    s := "10010110";
    for k in 0 to 4 loop
      report "shift " & integer'image(k)
        & " shl u=" & integer'image(conv_integer(shl(u, conv_unsigned(k, 3))))
        & " shr u=" & integer'image(conv_integer(shr(u, conv_unsigned(k, 3))))
        & " shl s=" & integer'image(conv_integer(shl(s, conv_unsigned(k, 3))))
        & " shr s=" & integer'image(conv_integer(shr(s, conv_unsigned(k, 3))));
    end loop;
    if shr(s, conv_unsigned(7, 3)) /= signed'("11111111") then
      errors := errors + 1;
    end if;
    if shr(u, conv_unsigned(7, 3)) /= unsigned'("00000001") then
      errors := errors + 1;
    end if;
    if shl(u, conv_unsigned(7, 3)) /= unsigned'("00000000") then
      errors := errors + 1;
    end if;
    report "errors " & integer'image(errors);
    wait;
  end process;
end architecture;
