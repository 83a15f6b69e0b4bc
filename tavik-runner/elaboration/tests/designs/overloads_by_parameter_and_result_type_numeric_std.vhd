library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  function f(x : unsigned) return string is begin return "unsigned " & to_string(x); end;
  function f(x : signed) return string is begin return "signed " & to_string(x); end;
  function f(x : std_logic_vector) return string is begin return "slv " & to_string(x); end;
  function f(x : integer) return string is begin return "integer"; end;
  function f(x : natural; y : natural := 0) return string is begin return "natural2"; end;
  function g return unsigned is begin return "0101"; end;
  function g return signed is begin return "1101"; end;
  function h(x : integer) return integer is begin return x + 1; end;
  function h(x : integer) return real is begin return real(x) + 0.5; end;
  procedure pr(x : integer; y : integer) is begin report "pr int int"; end;
  procedure pr(x : integer; y : string) is begin report "pr int str " & y; end;
  procedure pr(x : string; y : integer := 3) is begin report "pr str int " & x & integer'image(y); end;
begin
  process
    variable u : unsigned(3 downto 0) := "1010";
    variable s : signed(3 downto 0) := "1010";
    variable r : real;
    variable i : integer;
  begin
    report f(u); report f(s); report f(std_logic_vector(u)); report f(unsigned'("11"));
    report f(x => 5, y => 1);
    report f(unsigned'(g)) & f(signed'(g)); report to_string(signed'(g)) & " " & integer'image(to_integer(unsigned'(g)));
    i := h(1); r := h(2);
    report integer'image(i) & " " & real'image(r);
    report real'image(h(4) + 1.0) & " " & integer'image(h(4) + 1);
    pr(1, 2); pr(1, "s"); pr("a"); pr("b", 7); pr(y => "n", x => 0);
    wait;
  end process;
end;
