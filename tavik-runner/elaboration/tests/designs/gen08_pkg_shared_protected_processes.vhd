package stats_gp is
  generic (type t; function to_real (x : t) return real; function img (x : t) return string);
  type stats_t is protected
    procedure add (x : t);
    impure function mean return real;
    impure function max_img return string;
    impure function count return natural;
  end protected;
end package;
package body stats_gp is
  type stats_t is protected body
    variable n : natural := 0;
    variable sum : real := 0.0;
    variable best : t;
    variable best_r : real := real'low;
    procedure add (x : t) is
    begin
      n := n + 1;
      sum := sum + to_real(x);
      if to_real(x) > best_r then best_r := to_real(x); best := x; end if;
    end procedure;
    impure function mean return real is begin return sum / real(n); end function;
    impure function max_img return string is begin return img(best); end function;
    impure function count return natural is begin return n; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture a of tb is
  subtype byte is unsigned(7 downto 0);
  function b2r (x : byte) return real is begin return real(to_integer(x)); end function;
  function bimg (x : byte) return string is begin return to_hstring(x); end function;
  function i2r (x : integer) return real is begin return real(x); end function;
  package byte_stats is new work.stats_gp generic map (t => byte, to_real => b2r, img => bimg);
  package int_stats is new work.stats_gp generic map (t => integer, to_real => i2r, img => integer'image);
  shared variable bs : byte_stats.stats_t;
  shared variable ist : int_stats.stats_t;
  signal done : natural := 0;
begin
  p1 : process begin
    for i in 1 to 4 loop
      bs.add(to_unsigned(i * 30, 8));
      wait for 1 ns;
    end loop;
    done <= done + 1;
    wait;
  end process;
  p2 : process begin
    wait for 500 ps;
    for i in 1 to 3 loop
      bs.add(to_unsigned(7, 8));
      ist.add(i * i);
      wait for 1 ns;
    end loop;
    wait;
  end process;
  check : process begin
    wait for 10 ns;
    report integer'image(bs.count) & " " & real'image(bs.mean) & " " & bs.max_img & " " &
      real'image(ist.mean) & " " & ist.max_img;
    assert bs.count = 7 and bs.max_img = "78" and ist.max_img = "9" severity failure;
    wait;
  end process;
end architecture;
