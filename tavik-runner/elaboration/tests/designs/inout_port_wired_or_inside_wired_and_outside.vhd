package wp is
  function wor(v : bit_vector) return bit;
  function wand(v : bit_vector) return bit;
  subtype wor_bit is wor bit;
  subtype wand_bit is wand bit;
end;
package body wp is
  function wor(v : bit_vector) return bit is
  begin
    for i in v'range loop if v(i) = '1' then return '1'; end if; end loop;
    return '0';
  end;
  function wand(v : bit_vector) return bit is
  begin
    for i in v'range loop if v(i) = '0' then return '0'; end if; end loop;
    return '1';
  end;
end;
use work.wp.all;
entity inner is
  port (p : inout wor_bit; seen : out bit);
end;
architecture a of inner is
begin
  d1: process begin p <= '0'; wait for 2 ns; p <= '1'; wait for 2 ns; p <= '0'; wait; end process;
  d2: process begin p <= '0'; wait for 6 ns; p <= '1'; wait; end process;
  seen <= p;
end;
use work.wp.all;
entity tb is end;
architecture a of tb is
  signal s : wand_bit := '1';
  signal seen : bit;
begin
  u: entity work.inner port map (s, seen);
  o: process begin s <= '1'; wait for 3 ns; s <= '0'; wait for 2 ns; s <= '1'; wait; end process;
  mon: process (s, seen) begin
    report time'image(now) & " s=" & bit'image(s) & " seen=" & bit'image(seen);
  end process;
end;
