package rp is
  type req_t is record
    valid : boolean;
    id    : natural;
  end record;
  type req_vec is array (natural range <>) of req_t;
  function pick(v : req_vec) return req_t;
  subtype req_r is pick req_t;
  type req_arr is array (natural range <>) of req_r;
end package;
package body rp is
  function pick(v : req_vec) return req_t is
    variable best : req_t := (false, 0);
  begin
    for i in v'range loop
      if v(i).valid and (not best.valid or v(i).id > best.id) then best := v(i); end if;
    end loop;
    return best;
  end function;
end package body;

use work.rp.all;
entity tb is end entity;
architecture sim of tb is
  signal lanes : req_arr(0 to 1);
  signal single : req_r;
begin
  p1 : process
  begin
    lanes(0) <= (true, 3);
    lanes(1) <= (false, 0);
    single <= (true, 1);
    wait for 1 ns;
    lanes(0).id <= 9;
    wait for 1 ns;
    single <= (false, 0);
    wait;
  end process;
  p2 : process
  begin
    lanes(0) <= (true, 5);
    single <= (true, 4);
    wait for 3 ns;
    lanes(0) <= (false, 0);
    single <= (false, 7);
    wait;
  end process;
  p3 : process
  begin
    lanes(1) <= (true, 2);
    wait;
  end process;
  mon : process (lanes, single)
  begin
    report "t=" & time'image(now) & " lane0 " & boolean'image(lanes(0).valid) & "/" & integer'image(lanes(0).id) &
      " lane1 " & boolean'image(lanes(1).valid) & "/" & integer'image(lanes(1).id) &
      " single " & boolean'image(single.valid) & "/" & integer'image(single.id);
  end process;
end architecture;
