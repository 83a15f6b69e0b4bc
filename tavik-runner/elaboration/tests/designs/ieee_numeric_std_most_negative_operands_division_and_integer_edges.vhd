library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
    variable m64 : signed(63 downto 0) := (63 => '1', others => '0');
    variable n64 : signed(1 to 64) := (others => '1');
    variable m32 : signed(31 downto 0) := (31 => '1', others => '0');
    variable m65 : signed(64 downto 0) := (64 => '1', others => '0');
    variable m8 : signed(7 downto 0) := x"80";
    variable u64 : unsigned(63 downto 0) := (others => '1');
  begin
    report "min64 / -1 " & to_hstring(m64 / n64) & " rem " & to_hstring(m64 rem n64) & " mod " & to_hstring(m64 mod n64);
    report "min64 / -1 int " & to_hstring(m64 / (-1)) & " rem " & to_hstring(m64 rem (-1)) & " mod " & to_hstring(m64 mod (-1));
    report "min64 / min64 " & to_hstring(m64 / m64) & " rem " & to_hstring(m64 rem m64) & " mod " & to_hstring(m64 mod m64);
    report "-1 / min64 " & to_hstring(n64 / m64) & " rem " & to_hstring(n64 rem m64) & " mod " & to_hstring(n64 mod m64);
    report "min32 / -1 " & to_hstring(m32 / (-1)) & " rem " & to_hstring(m32 rem (-1)) & " mod " & to_hstring(m32 mod (-1));
    report "int / min32 " & to_hstring(integer'low / m32) & " " & to_hstring(integer'high / m32) & " "
      & to_hstring(integer'low rem m32) & " " & to_hstring(integer'high mod m32) & " " & to_hstring((-7) mod m32);
    report "min65 / -1 " & to_hstring(m65 / n64) & " rem " & to_hstring(m65 rem n64) & " mod " & to_hstring(m65 mod n64);
    report "min8 / -1 " & to_hstring(m8 / (-1)) & " " & to_hstring(m8 * (-1)) & " " & to_hstring(-m8) & " " & to_hstring(abs m8);
    report "min64 neg " & to_hstring(-m64) & " abs " & to_hstring(abs m64) & " * -1 " & to_hstring(m64 * n64);
    report "min64 relations " & boolean'image(m64 < integer'low) & " " & boolean'image(m64 = integer'low) & " "
      & boolean'image(m32 = integer'low) & " " & boolean'image(m32 <= integer'low) & " " & boolean'image(n64 = -1);
    report "u64 / u64 " & to_hstring(u64 / u64) & " " & to_hstring(u64 / natural'high) & " " & to_hstring(u64 rem natural'high)
      & " " & to_hstring(natural'high mod u64) & " " & to_hstring(natural'high / u64);
    report "to_integer min32 " & integer'image(to_integer(m32)) & " " & integer'image(to_integer(resize(m64, 32)))
      & " " & integer'image(to_integer(n64)) & " " & integer'image(to_integer(u64(30 downto 0)));
    report "u64 arith " & to_hstring(u64 + 1) & " " & to_hstring(u64 + natural'high) & " " & to_hstring(0 - u64)
      & " " & to_hstring(u64 * 2) & " " & to_hstring(natural'high * u64(31 downto 0));
    report "m64 arith " & to_hstring(m64 - 1) & " " & to_hstring(m64 + integer'low) & " " & to_hstring(integer'low - m64)
      & " " & to_hstring(m64 * integer'low) & " " & to_hstring(m32 * integer'low);
    wait;
  end process;
end architecture;
