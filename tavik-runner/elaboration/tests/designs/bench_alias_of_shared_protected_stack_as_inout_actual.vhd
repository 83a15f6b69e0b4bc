-- A package-level protected stack that grows its array, aliased and passed, like a local one, as the
-- inout actual of an RPN evaluator; calls through the alias and through the package name see one object.
use std.textio.all;
package stack_pkg is
  type int_stack is protected
    procedure push(v : integer);
    impure function pop return integer;
    impure function depth return natural;
    impure function top_str return string;
  end protected;
  shared variable global_stack : int_stack;
end package;
package body stack_pkg is
  type int_stack is protected body
    type arr_t is array (natural range <>) of integer;
    type arr_ptr is access arr_t;
    variable data : arr_ptr := new arr_t(0 to 3);
    variable sp : natural := 0;
    procedure push(v : integer) is
      variable nd : arr_ptr;
    begin
      if sp > data'high then
        nd := new arr_t(0 to 2 * data'length - 1);
        nd(data'range) := data.all;
        deallocate(data);
        data := nd;
      end if;
      data(sp) := v;
      sp := sp + 1;
    end procedure;
    impure function pop return integer is
    begin
      assert sp > 0 report "stack underflow" severity failure;
      sp := sp - 1;
      return data(sp);
    end function;
    impure function depth return natural is begin return sp; end function;
    impure function top_str return string is
    begin
      if sp = 0 then return "(empty)"; end if;
      return integer'image(data(sp - 1)) & " of " & integer'image(sp) & " cap " & integer'image(data'length);
    end function;
  end protected body;
end package body;

use std.textio.all;
use work.stack_pkg.all;
entity tb is end entity;
architecture a of tb is
  alias gs is work.stack_pkg.global_stack;
  procedure eval(variable s : inout int_stack; expr : string; result : out integer) is
    variable a, b : integer;
  begin
    for i in expr'range loop
      case expr(i) is
        when '0' to '9' => s.push(character'pos(expr(i)) - character'pos('0'));
        when '+' => b := s.pop; a := s.pop; s.push(a + b);
        when '-' => b := s.pop; a := s.pop; s.push(a - b);
        when '*' => b := s.pop; a := s.pop; s.push(a * b);
        when ' ' => null;
        when others => report "bad char '" & expr(i) & "'" severity error;
      end case;
    end loop;
    result := s.pop;
  end procedure;
begin
  process
    variable local_stack : int_stack;
    variable r : integer;
  begin
    eval(local_stack, "3 4 + 2 *", r);
    report "r=" & integer'image(r) & " depth=" & integer'image(local_stack.depth);
    eval(gs, "9 8 7 6 5 4 3 2 1 + + + + + + + +", r);
    report "r=" & integer'image(r) & " gs=" & gs.top_str;
    for i in 1 to 10 loop gs.push(i * i); end loop;
    report "gs: " & gs.top_str & " global: " & global_stack.top_str;
    eval(global_stack, "12-", r);
    report "r=" & integer'image(r);
    eval(local_stack, "1 x", r);
    wait;
  end process;
end architecture;
