-- block ports of unconstrained composite types, call results as actuals of unconstrained ports
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package p is
  type slv_array is array (natural range <>) of std_logic_vector;
  type pkt_t is record
    data : std_logic_vector;
    len  : natural;
  end record;
  function make_pkt(v : std_logic_vector; n : natural) return pkt_t;
end package;
package body p is
  function make_pkt(v : std_logic_vector; n : natural) return pkt_t is
  begin
    return (data => v, len => n);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity show is
  port (i : in pkt_t; l : in slv_array);
end entity;
architecture a of show is
begin
  process (i, l)
  begin
    report "show: data=" & to_hstring(i.data) & " [" & integer'image(i.data'left) & (1 to 1 => ':') & integer'image(i.data'right)
      & "] len=" & integer'image(i.len) & " lanes=" & integer'image(l'length) & " l(l'left)=" & to_hstring(l(l'left));
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;
entity tb is end;
architecture sim of tb is
  signal src : slv_array(0 to 2)(7 downto 0) := (x"11", x"22", x"33");
  signal total : unsigned(9 downto 0);
  signal base : std_logic_vector(7 downto 0) := x"40";
begin
  b : block
    port (x : in slv_array; s : out unsigned);
    port map (x => src, s => total);
    signal acc : unsigned(s'range);
  begin
    process (x)
      variable t : unsigned(s'range);
    begin
      t := (others => '0');
      for k in x'range loop
        t := t + unsigned(x(k));
      end loop;
      acc <= t;
    end process;
    s <= acc;
  end block;
  u1 : entity work.show port map (i => make_pkt(base & x"01", 2), l => src(1 to 2));
  u2 : entity work.show port map (i => (data => base, len => 1), l => (0 => base));
  process
  begin
    wait for 1 ns;
    report "total=" & integer'image(to_integer(total));
    base <= x"41";
    src(0) <= x"00";
    wait for 1 ns;
    report "total=" & integer'image(to_integer(total));
    wait;
  end process;
end architecture;
