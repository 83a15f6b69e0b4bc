-- Instances of generic subprograms whose body lies in a package body: constant generics, generic
-- subprograms, and a recursive call inside the body, which calls the instance itself.
library ieee;
use ieee.std_logic_1164.all;

package vec_ops is
  procedure fill generic (value : std_ulogic) parameter (variable v : inout std_ulogic_vector);
  function fact generic (k : natural) parameter (n : natural) return natural;
  function count generic (type t; function pred(x : t) return boolean) parameter (a, b, c : t) return natural;
end package;

package body vec_ops is
  procedure fill generic (value : std_ulogic) parameter (variable v : inout std_ulogic_vector) is
  begin
    v := (v'range => value);
  end procedure;

  function fact generic (k : natural) parameter (n : natural) return natural is
  begin
    if n <= 1 then
      return k;
    end if;
    return n * fact(n - 1);
  end function;

  function count generic (type t; function pred(x : t) return boolean) parameter (a, b, c : t) return natural is
    variable n : natural := 0;
  begin
    if pred(a) then n := n + 1; end if;
    if pred(b) then n := n + 1; end if;
    if pred(c) then n := n + 1; end if;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture a of tb is
  function is_high(x : std_ulogic) return boolean is
  begin
    return x = '1' or x = 'H';
  end function;
  function is_odd(x : integer) return boolean is
  begin
    return x mod 2 = 1;
  end function;
  procedure fill_h is new work.vec_ops.fill generic map (value => 'H');
  function fact1 is new work.vec_ops.fact generic map (k => 1);
  function fact2 is new work.vec_ops.fact generic map (k => 2);
  function highs is new work.vec_ops.count generic map (t => std_ulogic, pred => is_high);
  function odds is new work.vec_ops.count generic map (t => integer, pred => is_odd);
begin
  process
    variable v : std_ulogic_vector(3 downto 0) := "1011";
  begin
    fill_h(v);
    report "filled " & to_string(v);
    report "fact " & integer'image(fact1(5)) & " " & integer'image(fact2(4));
    report "count " & integer'image(highs('1', 'H', '0')) & " " & integer'image(odds(1, 3, 5));
    wait;
  end process;
end architecture;
