library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bitmanip_pkg is
  function clz(v : std_ulogic_vector) return natural;
  function ctz(v : std_ulogic_vector) return natural;
  function cpop(v : std_ulogic_vector) return natural;
  function orc_b(v : std_ulogic_vector(31 downto 0)) return std_ulogic_vector;
  function rev8(v : std_ulogic_vector(31 downto 0)) return std_ulogic_vector;
  function brev(v : std_ulogic_vector) return std_ulogic_vector;
end package;

package body bitmanip_pkg is
  function clz(v : std_ulogic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      exit when v(i) = '1';
      n := n + 1;
    end loop;
    return n;
  end function;

  function ctz(v : std_ulogic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'reverse_range loop
      exit when v(i) = '1';
      n := n + 1;
    end loop;
    return n;
  end function;

  function cpop(v : std_ulogic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      next when v(i) /= '1';
      n := n + 1;
    end loop;
    return n;
  end function;

  function orc_b(v : std_ulogic_vector(31 downto 0)) return std_ulogic_vector is
    variable r : std_ulogic_vector(31 downto 0);
  begin
    for b in 0 to 3 loop
      r(8 * b + 7 downto 8 * b) := (others => or v(8 * b + 7 downto 8 * b));
    end loop;
    return r;
  end function;

  function rev8(v : std_ulogic_vector(31 downto 0)) return std_ulogic_vector is
  begin
    return v(7 downto 0) & v(15 downto 8) & v(23 downto 16) & v(31 downto 24);
  end function;

  function brev(v : std_ulogic_vector) return std_ulogic_vector is
    variable r : std_ulogic_vector(v'reverse_range);
    variable o : std_ulogic_vector(v'range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    o := r;   -- same length, other direction
    return o;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bitmanip_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type words_t is array (natural range <>) of std_ulogic_vector(31 downto 0);
  constant words : words_t := (x"00000000", x"00000001", x"80000000", x"00F00100", x"FFFFFFFF", x"12345678");
  signal probe : std_logic_vector(15 downto 0) := x"0F30";
begin
  process
    variable w : std_ulogic_vector(31 downto 0);
    variable u : unsigned(31 downto 0);
  begin
    for i in words'range loop
      w := words(i);
      report to_hstring(w) & " clz " & integer'image(clz(w)) & " ctz " & integer'image(ctz(w)) & " cpop "
        & integer'image(cpop(w)) & " orc.b " & to_hstring(orc_b(w)) & " rev8 " & to_hstring(rev8(w))
        & " brev " & to_hstring(brev(w));
    end loop;
    u := unsigned(words(5));
    report "rol " & to_hstring(u rol 8) & " ror " & to_hstring(rotate_right(u, 4)) & " andn "
      & to_hstring(words(5) and not words(3)) & " max " & to_hstring(maximum(u, unsigned(words(3))))
      & " minimum signed " & to_hstring(minimum(signed(words(2)), signed(words(5))));
    report "slv probe clz " & integer'image(clz(probe)) & " ctz " & integer'image(ctz(probe(11 downto 0)))
      & " slice brev " & to_string(brev(probe(7 downto 0)));
    assert clz(words(3)) = 8 and ctz(words(3)) = 8 and cpop(words(5)) = 13 severity failure;
    wait;
  end process;
end architecture;
