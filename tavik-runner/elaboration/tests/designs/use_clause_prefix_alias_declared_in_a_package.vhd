-- A package declares an alias of another package; use clauses in a context clause and in an
-- architecture select through it.
package base_p is
  type mode_t is (m_off, m_on);
  constant k : integer := 5;
  function inc(x : integer) return integer;
end package;

package body base_p is
  function inc(x : integer) return integer is
  begin
    return x + 1;
  end function;
end package body;

package wrap_p is
  alias b is work.base_p;
  constant j : integer := b.k * 2;
end package;

use work.wrap_p.all;
use work.wrap_p.b.all;

entity tb is
end entity;

architecture sim of tb is
  use work.wrap_p.b.inc;
  signal m : b.mode_t := m_on;
  signal m2 : work.wrap_p.b.mode_t := b.m_off;
begin
  process
  begin
    report "inc(k) = " & integer'image(inc(k)) & ", j = " & integer'image(j);
    report "m = " & b.mode_t'image(m) & ", m2 = " & mode_t'image(m2);
    wait;
  end process;
end architecture;
