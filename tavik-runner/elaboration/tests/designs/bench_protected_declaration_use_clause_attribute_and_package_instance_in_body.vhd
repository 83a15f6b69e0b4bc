-- A protected type whose declaration holds a use clause and an attribute specification of a method, and whose body instantiates a generic stack package; an RPN calculator on it.
package stack_gpkg is
  generic (type T; DEPTH : positive);
  type arr_t is array (0 to DEPTH - 1) of T;
  type stack_t is record
    a : arr_t;
    sp : natural;
  end record;
  procedure push(variable s : inout stack_t; x : T);
  procedure pop(variable s : inout stack_t; x : out T);
end package;
package body stack_gpkg is
  procedure push(variable s : inout stack_t; x : T) is
  begin
    s.a(s.sp) := x; s.sp := s.sp + 1;
  end procedure;
  procedure pop(variable s : inout stack_t; x : out T) is
  begin
    s.sp := s.sp - 1; x := s.a(s.sp);
  end procedure;
end package body;

package calc_pkg is
  constant DEFAULT_SCALE : integer := 10;
  attribute doc : string;
  type calc_pt is protected
    use work.stack_gpkg;
    procedure push(x : integer);
    procedure op(c : character);
    impure function top(scale : integer := DEFAULT_SCALE) return integer;
    attribute doc of top [integer return integer] : function is "top of stack, scaled";
  end protected;
end package;
package body calc_pkg is
  type calc_pt is protected body
    package istack is new work.stack_gpkg generic map (T => integer, DEPTH => 8);
    use istack.all;
    variable st : stack_t;
    variable initialised : boolean := false;
    procedure push(x : integer) is
    begin
      if not initialised then st.sp := 0; initialised := true; end if;
      istack.push(st, x);
    end procedure;
    procedure op(c : character) is
      variable a, b : integer;
    begin
      pop(st, b); pop(st, a);
      case c is
        when '+' => push(a + b);
        when '-' => push(a - b);
        when '*' => push(a * b);
        when '/' => push(a / b);
        when others => report "bad op " & c severity error; push(a); push(b);
      end case;
    end procedure;
    impure function top(scale : integer := DEFAULT_SCALE) return integer is
    begin
      return st.a(st.sp - 1) * scale;
    end function;
  end protected body;
end package body;

use work.calc_pkg.all;
entity tb is end entity;
architecture sim of tb is
  shared variable c : calc_pt;
begin
  process
    constant prog : string := "34+2*75-/";
  begin
    for i in prog'range loop
      if prog(i) >= '0' and prog(i) <= '9' then
        c.push(character'pos(prog(i)) - character'pos('0'));
      else
        c.op(prog(i));
      end if;
    end loop;
    report "result " & integer'image(c.top) & " raw " & integer'image(c.top(1));
    c.push(1);
    c.op('%');
    report "after bad op " & integer'image(c.top(scale => 1));
    wait;
  end process;
end architecture;
