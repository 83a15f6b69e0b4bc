package math_g is
  generic (type t; function "+"(a, b : t) return t is <>; function "<"(a, b : t) return boolean is <>);
  function max2(a, b : t) return t;
end package;
package body math_g is
  function max2(a, b : t) return t is begin if a < b then return b; else return a; end if; end function;
end package body;

package stats_g is
  generic (package m is new work.math_g generic map (<>));
  use m.all;
  type stats_t is protected
    procedure sample(x : m.t);
    impure function best return m.t;
    impure function total return m.t;
  end protected;
end package;
package body stats_g is
  type stats_t is protected body
    variable have : boolean := false;
    variable b, s : m.t;
    procedure sample(x : m.t) is
    begin
      if not have then
        b := x; s := x; have := true;
      else
        b := m.max2(b, x);
        s := s + x;
      end if;
    end procedure;
    impure function best return m.t is begin return b; end function;
    impure function total return m.t is begin return s; end function;
  end protected body;
end package body;

entity tb is end;
architecture a of tb is
begin
  process
    package mi is new work.math_g generic map (t => integer);
    package si is new work.stats_g generic map (m => mi);
    package mr is new work.math_g generic map (t => real);
    package sr is new work.stats_g generic map (m => mr);
    variable st : si.stats_t;
    variable rt : sr.stats_t;
  begin
    for i in 1 to 6 loop
      st.sample((i * 7) mod 5);
      rt.sample(real(i) / 4.0);
    end loop;
    report "int best " & integer'image(st.best) & " total " & integer'image(st.total);
    report "real best " & real'image(rt.best) & " total " & real'image(rt.total);
    report "max2 " & integer'image(mi.max2(3, -3));
    wait;
  end process;
end;
