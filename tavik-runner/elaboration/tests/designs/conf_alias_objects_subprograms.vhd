package util is
  function twice (x : integer) return integer;
  function twice (x : real) return real;
  procedure bump (variable x : inout integer; by : in integer := 1);
end package util;

package body util is
  function twice (x : integer) return integer is
  begin
    return 2 * x;
  end function twice;
  function twice (x : real) return real is
  begin
    return 2.0 * x;
  end function twice;
  procedure bump (variable x : inout integer; by : in integer := 1) is
  begin
    x := x + by;
  end procedure bump;
end package body util;

use work.util.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal word : bit_vector(15 downto 0) := x"1234";
  alias hi : bit_vector(7 downto 0) is word(15 downto 8);
  alias lo_up : bit_vector(0 to 7) is word(7 downto 0);
  alias msb : bit is word(15);
  alias dbl_i is twice [integer return integer];
  alias dbl_r is twice [real return real];
  alias inc is bump [integer, integer];
  alias int is integer;
  alias yes is true [return boolean];
  alias one is std.standard.'1' [return bit];
  type color is (red, green, blue);
  alias hue is color;
begin
  process
    variable v : int := 3;
    variable arr : bit_vector(1 to 4) := "0011";
    alias tail : bit_vector(2 downto 1) is arr(3 to 4);
    variable c : hue := green;
    variable lo_last : bit_vector(0 to 7);
  begin
    inc(v);
    inc(v, 10);
    tail(2) := one;
    report "v " & integer'image(v) & " dbl " & integer'image(dbl_i(v)) & " " & real'image(dbl_r(1.25))
      & " arr " & bit'image(arr(3)) & bit'image(arr(4)) & " yes " & boolean'image(yes) & " c "
      & hue'image(hue'succ(c)) & " " & color'image(blue);
    report "hi " & integer'image(hi'left) & " " & bit'image(hi(4)) & " lo_up(0) " & bit'image(lo_up(0))
      & " lo_up(7) " & bit'image(lo_up(7)) & " msb " & bit'image(msb);
    word(15) <= '1';
    lo_up(7) <= '1';
    wait for 0 ns;
    lo_last := lo_up'last_value;
    report "hi(15) " & bit'image(hi(7)) & " word(0) " & bit'image(word(0)) & " msb event "
      & boolean'image(msb'event) & " hi event " & boolean'image(hi'event) & " lo_up last "
      & bit'image(lo_last(7));
    wait;
  end process;
end architecture sim;
