-- others inside aggregates of records with unconstrained fields, conditional and selected assignments
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture sim of tb is
  type pkt_t is record
    data : std_logic_vector;
    crc  : std_logic_vector;
    len  : natural;
  end record;
  subtype pkt8 is pkt_t(data(7 downto 0), crc(0 to 3));
  type mode_t is (idle, load, flip, hold);
  signal p : pkt8 := (data => (others => '0'), crc => (others => '1'), len => 0);
  signal q, r : pkt8;
  signal mode : mode_t := idle;
  signal sel : boolean := false;
  alias pdata : std_logic_vector(0 to 7) is p.data;
begin
  q <= (data => x"FF", len => 8, others => (others => '0')) when sel else
       (data => p.data, crc => p.crc, len => p.len);
  with mode select r <=
    (data => x"AA", crc => "1010", len => 1) when load,
    (data => not p.data, crc => not p.crc, len => p.len + 1) when flip,
    r when hold,
    (data | crc => (others => 'U'), len => 0) when others;
  process
  begin
    wait for 1 ns;
    report "p=" & to_string(p.data) & "/" & to_string(p.crc) & "/" & integer'image(p.len) & " pdata(0)=" & std_logic'image(pdata(0));
    report "q=" & to_string(q.data) & "/" & to_string(q.crc) & "/" & integer'image(q.len);
    report "r=" & to_string(r.data) & "/" & to_string(r.crc) & "/" & integer'image(r.len);
    p <= (data => x"81", crc => "0011", len => 5);
    sel <= true;
    mode <= flip;
    wait for 1 ns;
    report "q=" & to_string(q.data) & "/" & to_string(q.crc) & "/" & integer'image(q.len);
    report "r=" & to_string(r.data) & "/" & to_string(r.crc) & "/" & integer'image(r.len) & " pdata=" & to_string(pdata);
    mode <= hold;
    p.data <= x"00";
    wait for 1 ns;
    report "r=" & to_string(r.data) & "/" & to_string(r.crc) & "/" & integer'image(r.len);
    mode <= load;
    wait for 1 ns;
    report "r=" & to_string(r.data) & "/" & to_string(r.crc) & "/" & integer'image(r.len);
    wait;
  end process;
end architecture;
