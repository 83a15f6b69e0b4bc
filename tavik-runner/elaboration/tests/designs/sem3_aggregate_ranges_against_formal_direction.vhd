-- Named aggregates assigned to unconstrained signal and variable formals whose actuals run the other way
-- (or whose range is known only at run time): each choice's elements are filled, whatever the direction of
-- the choice and of the actual.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal a, b, c, d, f : std_logic_vector(3 downto 1);
  signal e : std_logic_vector(5 downto 0);
  signal g : std_logic_vector(1 to 4);
  procedure p_range(signal s : out std_logic_vector) is begin s <= (s'range => 'H'); end;
  procedure p_rev(signal s : out std_logic_vector; constant x : std_logic) is begin s <= (s'reverse_range => x); end;
  procedure p_lit(signal s : out std_logic_vector) is begin s <= (1 to 3 => '1'); end;
  procedure p_lowhigh(signal s : out std_logic_vector) is begin s <= (s'low to s'high => 'L') after 1 ns; end;
  procedure p_var(signal s : out std_logic_vector) is
    variable t : std_logic_vector(s'range);
  begin
    t := (s'reverse_range => 'Z');
    s <= t;
  end;
  procedure v_lit(variable s : out std_logic_vector) is begin s := (s'high downto s'low => '0'); end;
begin
  process
    variable v : std_logic_vector(1 to 3) := "111";
  begin
    p_range(a); p_rev(b, 'W'); p_lit(c); p_lowhigh(d); p_var(f); p_rev(e, '0'); p_lit(g(2 to 4));
    v_lit(v);
    wait for 500 ps;
    report "a=" & to_string(a) & " b=" & to_string(b) & " c=" & to_string(c) & " d=" & to_string(d)
      & " f=" & to_string(f) & " e=" & to_string(e) & " g=" & to_string(g) & " v=" & to_string(v);
    wait for 1 ns;
    report "d=" & to_string(d);
    wait;
  end process;
end;
