-- A record port with an unconstrained field associated by slices of the field: the field takes an
-- ascending range over the choices; the out record port takes its constraint from the actual.
library ieee; use ieee.std_logic_1164.all;
package p is
  type rec is record d : std_logic_vector; tag : integer; end record;
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity e is port (ri : in rec; ro : out rec); end;
architecture a of e is begin
  process (ri) begin
    report "ri.d'range=" & integer'image(ri.d'left) & " to/downto " & integer'image(ri.d'right) & " tag=" & integer'image(ri.tag) & " ro.d'length=" & integer'image(ro.d'length);
    ro.d <= not ri.d; ro.tag <= ri.tag + 1;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity tb is end;
architecture s of tb is
  signal hi, lo : std_logic_vector(3 downto 0) := "0011";
  signal o : rec(d(1 to 8));
  signal t : integer := 1;
begin
  u : entity work.e port map (ri.d(4 to 7) => hi, ri.d(0 to 3) => lo, ri.tag => t, ro => o);
  process begin wait for 1 ns; report "o.d=" & to_string(o.d) & " tag=" & integer'image(o.tag); wait; end process;
end;
