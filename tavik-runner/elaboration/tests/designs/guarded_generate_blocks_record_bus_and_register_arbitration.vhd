package rp is
  type req_t is record
    id : natural;
    prio : natural;
  end record;
  type req_vec is array (natural range <>) of req_t;
  function arbitrate(v : req_vec) return req_t;
  subtype req_r is arbitrate req_t;
end;
package body rp is
  function arbitrate(v : req_vec) return req_t is
    variable best : req_t := (0, 0);
  begin
    for i in v'range loop
      if v(i).prio > best.prio then best := v(i); end if;
    end loop;
    return best;
  end;
end;
use work.rp.all;
entity tb is end;
architecture a of tb is
  signal req : req_r bus;
  signal held : req_r register := (99, 0);
  signal en : bit_vector(1 to 3) := "000";
  disconnect req : req_r after 1 ns;
  disconnect held : req_r after 0 ns;
begin
  g: for i in 1 to 3 generate
    b: block (en(i) = '1') begin
      req <= guarded (i, 10 * i);
      held <= guarded (i, 10 * i) after 500 ps;
    end block;
  end generate;
  process begin
    wait for 2 ns; en <= "100";
    wait for 2 ns; en <= "110";
    wait for 2 ns; en <= "011";
    wait for 2 ns; en <= "000";
    wait;
  end process;
  mon: process (req, held) begin
    report time'image(now) & " req=" & integer'image(req.id) & "/" & integer'image(req.prio) & " held=" & integer'image(held.id) & "/" & integer'image(held.prio);
  end process;
end;
