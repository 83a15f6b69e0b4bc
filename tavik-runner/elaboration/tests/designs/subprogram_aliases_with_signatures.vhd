-- Aliases of overloaded subprograms, chosen by signature, and of operators.
entity tb is end;
architecture a of tb is
  function twice(x : integer) return integer is begin return 2 * x; end function;
  function twice(x : bit_vector) return bit_vector is begin return x & x; end function;
  procedure bump(variable v : inout integer; by : integer := 1) is begin v := v + by; end procedure;
  alias dbl is twice [integer return integer];
  alias dblv is twice [bit_vector return bit_vector];
  alias inc is bump [integer, integer];
  alias plus is "+" [integer, integer return integer];
begin
  process
    variable n : integer := 5;
  begin
    report "dbl " & integer'image(dbl(21));
    report "dblv " & to_string(dblv("10"));
    inc(n);
    inc(n, 10);
    report "n " & integer'image(n);
    report "plus " & integer'image(plus(3, 4));
    wait;
  end process;
end;
