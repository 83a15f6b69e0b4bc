-- Conversions in port maps whose argument is an element, a slice or a field of a signal are conversions of
-- that signal name: the port follows the signal in the same delta. A conversion of a conversion is an
-- expression, whose signal follows one delta later.
library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;

package conv is
  type rec is record
    a : bit_vector(1 downto 0);
    b : bit;
    x : real;
  end record;
  function f (v : bit_vector) return natural;
  function g (b : bit) return natural;
  function to_bits (n : natural) return bit_vector;
end package;
package body conv is
  function f (v : bit_vector) return natural is
    variable r : natural := 0;
  begin
    for i in v'range loop
      r := r * 2;
      if v(i) = '1' then r := r + 1; end if;
    end loop;
    return r;
  end function;
  function g (b : bit) return natural is
  begin
    return bit'pos(b);
  end function;
  function to_bits (n : natural) return bit_vector is
    variable r : bit_vector(1 downto 0);
    variable k : natural := n;
  begin
    for i in 0 to 1 loop
      if k mod 2 = 1 then r(i) := '1'; else r(i) := '0'; end if;
      k := k / 2;
    end loop;
    return r;
  end function;
end package body;

-- Reports whether `n` and `k` lag the signal they convert, which `m` carries as a plain name.
use work.conv.all;
entity child is
  port (n : in natural; k : in natural; m : in bit_vector(3 downto 0); o : out natural);
end entity;
architecture a of child is
begin
  process (n, k, m)
  begin
    report "n=" & integer'image(n) & " k=" & integer'image(k) & " m=" & integer'image(f(m));
    if n /= f(m(1 downto 0)) or k /= bit'pos(m(3)) then
      report "a converted port lags its signal" severity error;
    end if;
  end process;
  o <= f(m(3 downto 2));
end architecture;

library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity numbers is
  port (i : in integer; u : in unsigned(3 downto 0); e : in natural; w : in std_logic_vector(7 downto 0));
end entity;
architecture a of numbers is
begin
  process (i, u, e, w)
  begin
    report "i=" & integer'image(i) & " u=" & integer'image(to_integer(u)) & " e=" & integer'image(e);
    if to_integer(u) /= to_integer(unsigned(w(7 downto 4))) then
      report "u lags w" severity error;
    end if;
    if e /= to_integer(unsigned(w)) then
      report "e lags w by a delta";
    end if;
  end process;
end architecture;

use work.conv.all;
entity twoway is
  port (io : inout natural);
end entity;
architecture a of twoway is
begin
  process
  begin
    wait for 3 ns;
    io <= 3;
    wait on io;
    report "io=" & integer'image(io);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.conv.all;
entity tb is end entity;
architecture a of tb is
  signal q : bit_vector(3 downto 0) := "0000";
  signal r : rec := ("00", '0', 0.0);
  signal z : bit_vector(3 downto 0) := "0000";
  signal w : std_logic_vector(7 downto 0) := x"00";
begin
  u1 : entity work.child port map (n => f(q(1 downto 0)), k => g(q(3)), m => q, to_bits(o) => z(1 downto 0));
  u2 : entity work.child
    port map (n => f(r.a), k => g(r.b), m(1 downto 0) => r.a, m(3) => r.b, m(2) => '0', o => open);
  u3 : entity work.numbers
    port map (i => integer(r.x), u => unsigned(w(7 downto 4)), e => to_integer(unsigned(w)), w => w);
  u4 : entity work.twoway port map (to_bits(io) => f(z(3 downto 2)));
  process
  begin
    wait for 1 ns;
    q <= "1011";
    r <= ("10", '1', 2.6);
    w <= x"a5";
    wait for 1 ns;
    q <= "0110";
    wait on z;
    report "z=" & integer'image(f(z));
    wait on z;
    report "z=" & integer'image(f(z));
    wait;
  end process;
end architecture;
