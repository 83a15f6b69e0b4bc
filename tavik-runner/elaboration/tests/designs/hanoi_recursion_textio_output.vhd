use std.textio.all;

entity tb is
  generic (DISKS : positive := 4; VERBOSE : boolean := true; TAG : string := "hanoi");
end entity tb;

architecture sim of tb is
  type peg_stack is array (1 to 3) of natural;

  function ackermann(m, n : natural) return natural is
  begin
    if m = 0 then
      return n + 1;
    elsif n = 0 then
      return ackermann(m - 1, 1);
    end if;
    return ackermann(m - 1, ackermann(m, n - 1));
  end function ackermann;

  function fib(n : natural) return natural is
  begin
    if n < 2 then
      return n;
    end if;
    return fib(n - 1) + fib(n - 2);
  end function fib;
begin
  process
    variable l : line;
    variable moves : natural := 0;
    variable heights : peg_stack := (DISKS, 0, 0);

    procedure move(n : natural; src, dst, via : positive) is
    begin
      if n = 0 then
        return;
      end if;
      move(n - 1, src, via, dst);
      moves := moves + 1;
      heights(src) := heights(src) - 1;
      heights(dst) := heights(dst) + 1;
      if VERBOSE then
        write(l, TAG & ": move " & integer'image(moves) & ": disk " & integer'image(n) & " from ");
        write(l, src);
        write(l, string'(" to "));
        write(l, dst);
        write(l, string'("  heights "));
        for p in heights'range loop
          write(l, heights(p), right, 2);
        end loop;
        writeline(output, l);
      end if;
      move(n - 1, via, dst, src);
    end procedure move;
  begin
    report TAG & " with " & integer'image(DISKS) & " disks";
    move(DISKS, 1, 3, 2);
    report "moves " & integer'image(moves) & ", expected " & integer'image(2 ** DISKS - 1);
    write(l, string'("ackermann(2, 3) = "));
    write(l, ackermann(2, 3));
    write(l, string'(", fib(15) = "));
    write(l, fib(15));
    writeline(output, l);
    write(l, string'("empty line follows"));
    writeline(output, l);
    writeline(output, l);
    write(output, string'("direct write to output" & LF));
    report "done";
    wait;
  end process;
end architecture sim;
