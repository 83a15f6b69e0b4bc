library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package vec2 is
  type v2 is record x, y : integer; end record;
  function "+"(a, b : v2) return v2;
  function "-"(a : v2) return v2;
  function "<"(a, b : v2) return boolean;
end package;
package body vec2 is
  function "+"(a, b : v2) return v2 is begin return (a.x + b.x, a.y + b.y); end function;
  function "-"(a : v2) return v2 is begin return (-a.x, -a.y); end function;
  function "<"(a, b : v2) return boolean is begin return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y; end function;
end package body;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.vec2.v2;
entity tb is end entity;
architecture sim of tb is
  alias "+" is work.vec2."+" [v2, v2 return v2];
  alias neg is work.vec2."-" [v2 return v2];
  alias "<" is work.vec2."<" [v2, v2 return boolean];
  signal clk, rst, en : std_logic := '0';
  signal q : std_logic;
  signal cnt : unsigned(3 downto 0) := (others => '0');
  signal dly : time := 3 ns;
begin
  clk <= not clk after 5 ns when now < 100 ns;
  q <= '1' when en and not rst else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst then cnt <= (others => '0');
      elsif en then cnt <= cnt + 1;
      end if;
    end if;
  end process;
  process
    variable p, r : v2;
  begin
    p := (3, 4);
    r := p + (1, 1);
    r := neg(r);
    report "r=" & integer'image(r.x) & "," & integer'image(r.y);
    if (1, 1) < p then report "lt"; end if;
    rst <= '1'; wait for 12 ns; rst <= '0'; en <= '1';
    wait until cnt = 3;
    report "cnt3 at " & time'image(now) & " q=" & std_logic'image(q);
    wait until ?? cnt(2);
    report "cnt4 at " & to_string(now) ;
    assert q report "q low" severity error;
    en <= 'L';
    wait for dly * 2;
    assert not q report "q not low" severity error;
    report "ns=" & integer'image(now / 1 ns) & " half=" & time'image(dly / 2) & " r=" & real'image(real(now / 1 ps) * 0.5);
    wait for 2 * dly - 1 ns;
    report "end " & to_string(now, ns) & " cnt=" & to_string(cnt) & " " & to_hstring(cnt);
    wait;
  end process;
end architecture;
