-- A protected type with a protected counter inside, methods overloaded by parameter type, and a merge method that takes another object of the same type as an inout variable.
package pt_pkg is
  type counter_pt is protected
    procedure inc(n : positive := 1);
    impure function value return integer;
    procedure reset;
  end protected;
  type stats_pt is protected
    procedure add(x : integer);
    procedure add(x : real);
    procedure add(s : string);
    procedure merge(variable other : inout stats_pt);
    impure function n_int return integer;
    impure function sum_int return integer;
    impure function sum_real return real;
    impure function strs return string;
  end protected;
end package;
package body pt_pkg is
  type counter_pt is protected body
    variable c : integer := 0;
    procedure inc(n : positive := 1) is begin c := c + n; end procedure;
    impure function value return integer is begin return c; end function;
    procedure reset is begin c := 0; end procedure;
  end protected body;
  type stats_pt is protected body
    variable cnt : counter_pt;
    variable s : integer := 0;
    variable r : real := 0.0;
    type str_ptr is access string;
    variable txt : str_ptr := new string'("");
    procedure add(x : integer) is begin cnt.inc; s := s + x; end procedure;
    procedure add(x : real) is begin r := r + x; end procedure;
    procedure add(s : string) is
      variable old : str_ptr := txt;
    begin
      if old.all'length = 0 then
        txt := new string'(s);
      else
        txt := new string'(old.all & "," & s);
      end if;
      deallocate(old);
    end procedure;
    procedure merge(variable other : inout stats_pt) is
    begin
      cnt.inc(other.n_int);
      s := s + other.sum_int;
      r := r + other.sum_real;
      add(other.strs);
    end procedure;
    impure function n_int return integer is begin return cnt.value; end function;
    impure function sum_int return integer is begin return s; end function;
    impure function sum_real return real is begin return r; end function;
    impure function strs return string is begin return txt.all; end function;
  end protected body;
end package body;

use work.pt_pkg.all;
entity tb is end entity;
architecture sim of tb is
  shared variable global : stats_pt;
  procedure fill(variable st : inout stats_pt; base : integer) is
  begin
    for i in 1 to 3 loop
      st.add(base + i);
    end loop;
    st.add(real(base) / 4.0);
    st.add("b" & integer'image(base));
  end procedure;
begin
  p1 : process
    variable local : stats_pt;
    variable c : counter_pt;
  begin
    fill(local, 10);
    fill(local, 20);
    report "local n=" & integer'image(local.n_int) & " sum=" & integer'image(local.sum_int) &
           " r=" & real'image(local.sum_real) & " s=" & local.strs;
    global.add(100);
    global.add("g");
    global.merge(local);
    report "global n=" & integer'image(global.n_int) & " sum=" & integer'image(global.sum_int) &
           " r=" & real'image(global.sum_real) & " s=" & global.strs;
    c.inc(5); c.inc; c.reset; c.inc(2);
    report "c=" & integer'image(c.value);
    wait for 1 ns;
    global.add(1);
    wait;
  end process;
  p2 : process
  begin
    wait for 2 ns;
    report "p2 sees n=" & integer'image(global.n_int) & " sum=" & integer'image(global.sum_int) & " s=" & global.strs;
    wait;
  end process;
end architecture;
