-- A conversion written on a formal part picks the overload whose formal it can convert.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  type rec is record a : unsigned(3 downto 0); b : integer; end record;
  procedure get(v : out unsigned(3 downto 0)) is begin v := "1011"; end;
  procedure get(v : out rec) is begin v := (a => "0110", b => 9); end;
  procedure get(v : out boolean) is begin v := true; end;
begin
  process
    variable n : integer;
    variable u : unsigned(3 downto 0);
  begin
    get(to_integer(v) => n);
    report integer'image(n);
    get(v.a => u, v.b => n);
    report to_string(u) & " " & integer'image(n);
    get(to_integer(v.a) => n, v.b => n);
    report integer'image(n);
    wait;
  end process;
end;
