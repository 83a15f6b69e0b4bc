library ieee;
use ieee.std_logic_1164.all;
package pa is
  attribute tag : integer;
  type color is (red, green, blue);
  attribute tag of color : type is 10;
  attribute tag of green : literal is 11;
  function f (x : integer) return integer;
  function f (x : bit) return bit;
  attribute tag of f [integer return integer] : function is 12;
  attribute tag of pa : package is 13;
  procedure chk (constant c : in boolean; constant msg : in string);
end package pa;
package body pa is
  function f (x : integer) return integer is begin r : return x; end function f;
  function f (x : bit) return bit is begin return not x; end function f;
  procedure chk (constant c : in boolean; constant msg : in string) is
  begin
    a1 : assert c report msg severity error;
  end procedure chk;
end package body pa;

library ieee;
use ieee.std_logic_1164.all;
use work.pa.all;
entity tb is
  generic (MODE : natural := 2);
end entity tb;
architecture arch of tb is
  attribute tag of arch : architecture is 14;
  signal a, b : std_logic := '0';
  signal n : integer := 0;
  attribute tag of all : signal is 15;
  constant kc : integer := 1;
  attribute tag of kc : constant is 16;
begin
  cp : chk(true, "never");
  ca : assert a = '0' report "a" severity error;
  gi : if g_one : MODE = 1 generate
    n <= 1;
  elsif g_two : MODE = 2 generate
    n <= 2;
  else g_other : generate
    n <= 3;
  end generate gi;
  gc : case MODE generate
    when c1 : 1 =>
      b <= '1';
    when c_other : others =>
      b <= '0';
  end generate gc;
  main : process is
    variable i : integer := 0;
  begin
    w1 : wait for 1 ns;
    lp : loop
      i := i + 1;
      nx : next lp when i < 3;
      ex : exit lp;
    end loop lp;
    pc : chk(n = 2, "generate branch " & integer'image(n));
    i1 : if i = 3 then
      r1 : report "tags " & integer'image(color'tag) & integer'image(green'tag) & integer'image(f[integer return integer]'tag)
        & integer'image(work.pa'tag) & integer'image(arch'tag) & integer'image(a'tag) & integer'image(b'tag) & integer'image(kc'tag);
    end if i1;
    c1 : case b is
      when '0' => nl : null;
      when others => r2 : report "b";
    end case c1;
    asg : a <= '0';
    va : i := f(i);
    w2 : wait;
  end process main;
end architecture arch;
