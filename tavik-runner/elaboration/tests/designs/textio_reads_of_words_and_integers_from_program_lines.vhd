use std.textio.all;
entity tb is end;
architecture a of tb is
  type op_t is (op_add, op_sub, op_mul, op_nop);
  function op_of(s : string) return op_t is
  begin
    if s = "add" then return op_add;
    elsif s = "sub" then return op_sub;
    elsif s = "mul" then return op_mul;
    else return op_nop;
    end if;
  end;
begin
  process
    variable l : line;
    variable word : string(1 to 3);
    variable a, b, r : integer;
    variable ok : boolean;
    variable total : integer := 0;
    variable name : line;
    type prog_t is array (natural range <>) of line;
    variable prog : prog_t(0 to 4);
    variable c : character;
  begin
    prog(0) := new string'("add 3 4");
    prog(1) := new string'("mul -2 16#10#");
    prog(2) := new string'("sub   10 25");
    prog(3) := new string'("xyz 1 1");
    prog(4) := new string'("add 7");
    for i in prog'range loop
      l := prog(i);
      read(l, word, ok);
      read(l, a, ok);
      if not ok then report "bad a in line " & integer'image(i); next; end if;
      read(l, b, ok);
      if not ok then report "bad b in line " & integer'image(i) & " rest='" & l.all & "'"; next; end if;
      case op_of(word) is
        when op_add => r := a + b;
        when op_sub => r := a - b;
        when op_mul => r := a * b;
        when op_nop => r := 0;
      end case;
      total := total + r;
      report word & " " & integer'image(a) & " " & integer'image(b) & " = " & integer'image(r) & " (" & op_t'image(op_of(word)) & ")";
    end loop;
    report "total " & integer'image(total);
    l := new string'("  hello world ");
    read(l, c); read(l, c);
    report "c=" & c & " rest=[" & l.all & "] len=" & integer'image(l'length);
    wait;
  end process;
end;
