-- Aliases with subtypes of their own in a package, of slices of a constant, and an alias of a whole signal
-- with its own bounds: x'SUBTYPE, 'REVERSE_RANGE and 'ELEMENT.
package p is
  constant C : bit_vector(15 downto 0) := x"A5C3";
  alias hi : bit_vector(1 to 8) is C(15 downto 8);
  alias lo : bit_vector is C(7 downto 0);
end package;
entity tb is
end entity;
use work.p.all;
architecture sim of tb is
  signal bits : bit_vector(7 downto 0) := "10110100";
  alias r : bit_vector(0 to 7) is bits;
  signal sr : r'subtype;
  signal slo : lo'subtype;
begin
  process
    variable vh : hi'subtype;
  begin
    vh := hi;
    sr <= r; slo <= lo;
    wait for 1 ns;
    report "vh " & integer'image(vh'left) & " " & integer'image(vh'right) & " " & to_string(vh) & " " & bit'image(hi(1));
    report "sr " & integer'image(sr'left) & " " & integer'image(sr'right) & " " & to_string(sr) & " " & bit'image(r(0));
    report "slo " & integer'image(slo'left) & " " & integer'image(slo'right) & " " & to_string(slo);
    for i in r'reverse_range loop
      report "rr " & integer'image(i);
      exit;
    end loop;
    report "el " & integer'image(hi'element'pos('1'));
    wait;
  end process;
end architecture;
