package util is
  procedure accumulate (variable acc : inout integer; value : in integer := 1; times : in natural := 1);
  function clip (x : integer; lo : integer := 0; hi : integer := 255) return integer;
  alias add_to is accumulate [integer, integer, natural];
  alias saturate is clip [integer, integer, integer return integer];
end package util;

package body util is
  procedure accumulate (variable acc : inout integer; value : in integer := 1; times : in natural := 1) is
  begin
    acc := acc + value * times;
  end procedure;
  function clip (x : integer; lo : integer := 0; hi : integer := 255) return integer is
  begin
    if x < lo then
      return lo;
    elsif x > hi then
      return hi;
    end if;
    return x;
  end function;
end package body util;

use work.util.all;

entity tb is
end entity tb;

architecture sim of tb is
  alias local_clip is work.util.clip [integer, integer, integer return integer];
begin
  process
    variable a : integer := 0;
  begin
    add_to(a);
    add_to(a, 5);
    add_to(a, times => 3);
    add_to(times => 2, value => 10, acc => a);
    assert a = 29 report integer'image(a);
    assert saturate(300) = 255 and saturate(-4) = 0 and saturate(50, hi => 40) = 40;
    assert local_clip(x => 7, lo => 8) = 8 and local_clip(9) = 9;
    report "total " & integer'image(a) & " " & integer'image(saturate(1000, 0, 999)) & " "
      & integer'image(local_clip(-1, -5));
    wait;
  end process;
end architecture sim;
