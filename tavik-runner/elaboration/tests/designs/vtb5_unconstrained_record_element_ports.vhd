-- A packet interface record with unconstrained array elements (VHDL-2008), constrained at the signal
-- declaration and at a port through the actual; a generic-width DUT reads the element lengths with
-- 'length and 'element, and the bench prints the record's sizes and contents.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pkt_pkg is
  type pkt_t is record
    header : std_logic_vector;
    payload : unsigned;
    tag : natural;
  end record;
  type pkt_array is array (natural range <>) of pkt_t;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

entity checksum is
  port (p : in pkt_t; sum : out unsigned);
end entity;

architecture rtl of checksum is
begin
  process(p)
    variable acc : unsigned(sum'range);
  begin
    acc := resize(p.payload, acc'length) + unsigned(p.header(p.header'left downto p.header'left - 3));
    sum <= acc;
    report "checksum sees header " & integer'image(p.header'length) & " bits, payload " &
      integer'image(p.payload'length) & " bits " & p.payload'element'image(p.payload(p.payload'left)) &
      "..., sum width " & integer'image(sum'length);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  subtype small_pkt is pkt_t(header(7 downto 0), payload(11 downto 0));
  signal p : small_pkt := (header => x"A0", payload => x"123", tag => 0);
  signal s : unsigned(15 downto 0);
  signal many : pkt_array(0 to 1)(header(3 downto 0), payload(3 downto 0));
begin
  dut : entity work.checksum port map (p => p, sum => s);

  process
    variable v : p'subtype;
  begin
    wait for 1 ns;
    report "sum " & to_hstring(s) & " for " & to_hstring(p.header) & "/" & to_hstring(p.payload);
    v := p;
    v.payload := v.payload + 1;
    v.header := x"F0";
    p <= v;
    wait for 1 ns;
    report "sum " & to_hstring(s) & " tag " & integer'image(p.tag);
    many(1) <= (header => "1010", payload => "0101", tag => 7);
    wait for 1 ns;
    report "many(1) " & to_string(many(1).header) & " " & to_string(many(1).payload) & " element header " &
      integer'image(many(0).header'length) & " ascending " & boolean'image(many(0).payload'ascending);
    wait;
  end process;
end architecture;
