package helpers is
  signal unused_en : boolean := false;
  function twice(x : integer) return integer;
  procedure copy_in(signal s : in integer; variable v : out integer);
  impure function counted(x : integer) return integer;
end package;

package body helpers is
  function twice(x : integer) return integer is
  begin
    return 2 * x;
  end function;
  procedure copy_in(signal s : in integer; variable v : out integer) is
  begin
    v := twice(s);
  end procedure;
  impure function counted(x : integer) return integer is
  begin
    return x + now / 1 ns;
  end function;
end package body;

use work.helpers.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b, c, y1, y2, y3, y4 : integer := 0;
  impure function plus_c(x : integer) return integer is
  begin
    return x + c;
  end function;
begin
  pure_call: process (all)
  begin
    y1 <= twice(a);
  end process;

  signal_parameter: process (all)
    variable v : integer;
  begin
    copy_in(b, v);
    y2 <= v;
  end process;

  same_unit: process (all)
  begin
    y3 <= plus_c(a);
  end process;

  impure_without_signals: process (all)
  begin
    y4 <= counted(b);
  end process;

  stim: process
  begin
    a <= 3;
    wait for 1 ns;
    report "y1 = " & integer'image(y1) & ", y3 = " & integer'image(y3);
    b <= 4;
    wait for 1 ns;
    report "y2 = " & integer'image(y2) & ", y4 = " & integer'image(y4);
    c <= 10;
    wait for 1 ns;
    report "y3 = " & integer'image(y3);
    wait;
  end process;
end architecture;
