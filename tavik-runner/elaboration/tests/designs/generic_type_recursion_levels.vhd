-- A design entity instantiated inside itself through generates, with another actual for its generic type
-- and generic subprograms at each level: subtypes declared in the enclosing level's architecture and in the
-- generate, and functions of a package.
package util is
  function img(x : bit_vector) return string;
  function flip(x : bit_vector) return bit_vector;
  function same(x : bit_vector) return bit_vector;
end package;
package body util is
  function img(x : bit_vector) return string is
  begin
    return to_string(x) & "/" & integer'image(x'length);
  end function;
  function flip(x : bit_vector) return bit_vector is
  begin
    return not x;
  end function;
  function same(x : bit_vector) return bit_vector is
  begin
    return x;
  end function;
end package body;

use work.util.all;
entity level is
  generic (type t; init : t; n : natural; w : natural;
           function image(x : t) return string;
           function change(x : t) return t);
end entity;
architecture a of level is
  subtype byte is bit_vector(7 downto 0);
begin
  odd : if n mod 2 = 1 generate
    u : entity work.level
      generic map (t => byte, init => x"0f", n => n - 1, w => 8, image => img, change => flip);
  end generate;
  even : if n > 0 and n mod 2 = 0 generate
    subtype three is bit_vector(0 to 2);
  begin
    u : entity work.level
      generic map (t => three, init => "001", n => n - 1, w => 3, image => img, change => same);
  end generate;
  process
    variable v : t := init;
  begin
    report "level " & integer'image(n) & " w " & integer'image(w) & " " & image(v);
    wait for 1 ns;
    report "level " & integer'image(n) & " later " & image(v) & " " & image(change(init));
    wait;
  end process;
end architecture;

use work.util.all;
entity tb is end entity;
architecture a of tb is
begin
  top : entity work.level
    generic map (t => bit_vector(3 downto 0), init => "1010", n => 4, w => 4, image => img, change => flip);
end architecture;
