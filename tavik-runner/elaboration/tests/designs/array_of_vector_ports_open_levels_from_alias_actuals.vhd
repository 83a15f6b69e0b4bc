-- Ports of arrays of vectors with one level left open: the element range from an alias actual, the
-- array range from the out actual.
library ieee; use ieee.std_logic_1164.all;
package p is type slv_array is array (natural range <>) of std_logic_vector; end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity e is port (a : in slv_array(0 to 1)(open); q : out slv_array(open)(3 downto 0)); end;
architecture x of e is begin
  process (a) begin
    report "a(0)'range=" & integer'image(a(0)'left) & ".." & integer'image(a(0)'right) & " q'range=" & integer'image(q'left) & ".." & integer'image(q'right);
    for i in q'range loop q(i) <= a(0)(a(0)'left downto a(0)'left - 3) xor a(1)(a(1)'left downto a(1)'left - 3); end loop;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use work.p.all;
entity tb is end;
architecture s of tb is
  signal src : slv_array(0 to 1)(9 downto 4) := ("110011", "101010");
  signal alias_t : slv_array(5 downto 3)(3 downto 0);
  alias src_al : slv_array(0 to 1)(9 downto 4) is src;
begin
  u : entity work.e port map (a => src_al, q => alias_t);
  process begin wait for 1 ns; report to_string(alias_t(5)) & " " & to_string(alias_t(3)); wait; end process;
end;
