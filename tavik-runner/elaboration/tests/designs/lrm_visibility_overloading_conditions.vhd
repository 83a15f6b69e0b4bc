library ieee;
use ieee.std_logic_1164.all;

package shapes is
  type point is record
    x, y : integer;
  end record;
  function "="(l, r : point) return boolean;
  function "+"(l, r : point) return point;
  constant origin : point;
  function is_even(n : natural) return boolean;
  function is_odd(n : natural) return boolean;
end package shapes;

package body shapes is
  constant origin : point := (0, 0);

  -- a helper that only the body sees
  function manhattan(p : point) return natural is
  begin
    return abs p.x + abs p.y;
  end function;

  function "="(l, r : point) return boolean is
  begin
    return manhattan(l) = manhattan(r);
  end function;

  function "+"(l, r : point) return point is
  begin
    return (l.x + r.x, l.y + r.y);
  end function;

  function is_even(n : natural) return boolean is
  begin
    if n = 0 then
      return true;
    end if;
    return is_odd(n - 1);
  end function;

  function is_odd(n : natural) return boolean is
  begin
    if n = 0 then
      return false;
    end if;
    return is_even(n - 1);
  end function;
end package body shapes;

library ieee;
use ieee.std_logic_1164.all;
use work.shapes.all;

entity tb is
end entity tb;

architecture sim of tb is
  type light is (red, amber, green);
  type fruit is (apple, red, banana);
  signal ready : std_ulogic := '0';
  signal flag : std_ulogic := 'H';
begin
  setter : process
  begin
    wait for 2 ns;
    ready <= '1';
    wait;
  end process;

  gen : for i in 0 to 1 generate
    signal local : integer := i;
  begin
    inner : block
    begin
      assert local = i;
    end block inner;
  end generate gen;

  process
    variable p : point := (3, -4);
    variable l : light := red;
    variable f : fruit := red;
    variable n : natural := 0;
    variable r : real;
  begin
    assert p = (4, 3) report "user equality compares distances";
    assert not (p = origin) and p + (1, 1) = (4, -3);
    assert is_even(10) and is_odd(7) and not is_odd(4);
    assert light'pos(l) = 0 and fruit'pos(f) = 1;
    case f is
      when red => n := 1;
      when others => n := 2;
    end case;
    assert n = 1;
    r := 2.0 * 3.0;
    assert r = 6.0 and integer(2.5 * 2) = 5 and 7 / 2 = 3 and 7.0 / 2 = 3.5;
    -- std_ulogic conditions take the condition operator implicitly
    assert flag report "H is true";
    wait until ready;
    assert now = 2 ns;
    while not ready loop
      n := 100;
    end loop;
    for k in 1 to 3 loop
      next when ready;
      n := 100;
    end loop;
    assert n = 1 and (ready and flag) = '1';
    report "visibility " & integer'image(p.x + p.y) & " " & boolean'image(is_even(3)) & " " & real'image(r);
    report "done";
    wait;
  end process;
end architecture sim;
