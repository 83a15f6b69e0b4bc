library ieee;
use ieee.std_logic_1164.all;
package sorter is
  generic (type elem; function "<"(a, b : elem) return boolean is <>;
           function image(x : elem) return string is <>);
  type elem_vec is array (natural range <>) of elem;
  procedure sort(variable v : inout elem_vec);
  function median(v : elem_vec) return elem;
  function image(v : elem_vec) return string;
  type stats is protected
    procedure add(x : elem);
    impure function count return natural;
    impure function max return elem;
  end protected;
end package;

package body sorter is
  procedure sort(variable v : inout elem_vec) is
    variable t : elem;
  begin
    for i in v'low + 1 to v'high loop
      for j in i downto v'low + 1 loop
        exit when not (v(j) < v(j - 1));
        t := v(j);
        v(j) := v(j - 1);
        v(j - 1) := t;
      end loop;
    end loop;
  end procedure;
  function median(v : elem_vec) return elem is
    variable c : elem_vec(0 to v'length - 1) := v;
  begin
    sort(c);
    return c(c'length / 2);
  end function;
  function image(v : elem_vec) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return image(v(v'low));
    end if;
    return image(v(v'low)) & "," & image(v(v'low + 1 to v'high));
  end function;
  type stats is protected body
    variable n : natural := 0;
    variable m : elem;
    procedure add(x : elem) is
    begin
      if n = 0 or m < x then
        m := x;
      end if;
      n := n + 1;
    end procedure;
    impure function count return natural is
    begin
      return n;
    end function;
    impure function max return elem is
    begin
      return m;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.float_pkg.all;
use ieee.math_real.all;
entity tb is end entity;
architecture sim of tb is
  subtype q is sfixed(3 downto -4);
  function image(x : sfixed) return string is
  begin
    return to_string(to_real(x), "%.4f");
  end function;
  function image(x : float32) return string is
  begin
    return real'image(to_real(x));
  end function;
  type point is record
    x, y : integer;
  end record;
  function "<"(a, b : point) return boolean is
  begin
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  end function;
  function image(p : point) return string is
  begin
    return "(" & integer'image(p.x) & " " & integer'image(p.y) & ")";
  end function;
  package sort_q is new work.sorter generic map (elem => q);
  package sort_f is new work.sorter generic map (elem => float32);
  package sort_p is new work.sorter generic map (elem => point);
  shared variable qstats : sort_q.stats;
begin
  process
    variable vq : sort_q.elem_vec(1 to 6);
    variable vf : sort_f.elem_vec(0 to 4);
    variable vp : sort_p.elem_vec(0 to 3) := ((3, 4), (1, 1), (-5, 0), (0, 2));
    variable s1, s2 : positive := 3;
    variable r : real;
  begin
    for i in vq'range loop
      uniform(s1, s2, r);
      vq(i) := to_sfixed(r * 10.0 - 5.0, 3, -4);
      qstats.add(vq(i));
    end loop;
    for i in vf'range loop
      vf(i) := to_float(cos(real(i) * 1.3), vf(i));
    end loop;
    report "q before " & sort_q.image(vq);
    sort_q.sort(vq);
    report "q sorted " & sort_q.image(vq) & " median " & image(sort_q.median(vq));
    report "q stats " & integer'image(qstats.count) & " max " & image(qstats.max);
    sort_f.sort(vf);
    report "f sorted " & sort_f.image(vf);
    report "p median " & image(sort_p.median(vp));
    sort_p.sort(vp);
    report "p sorted " & sort_p.image(vp);
    wait;
  end process;
end architecture;
