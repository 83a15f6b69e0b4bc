library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package res_pkg is
  type req_t is record
    valid : boolean;
    id    : natural;
  end record;
  type req_array is array (natural range <>) of req_t;
  function arbitrate(reqs : req_array) return req_t;
  subtype arb_req_t is arbitrate req_t;
  function sum_all(v : integer_vector) return integer;
  subtype summed is sum_all integer;
  type summed_vec is array (natural range <>) of summed;
  subtype rbus is (resolved) std_ulogic_vector;
end package;
package body res_pkg is
  function arbitrate(reqs : req_array) return req_t is
    variable best : req_t := (false, 0);
  begin
    for i in reqs'range loop
      if reqs(i).valid and (not best.valid or reqs(i).id < best.id) then
        best := reqs(i);
      end if;
    end loop;
    return best;
  end function;
  function sum_all(v : integer_vector) return integer is
    variable s : integer := 0;
  begin
    for i in v'range loop s := s + v(i); end loop;
    return s;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.res_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal req : arb_req_t;
  signal total : summed := 0;
  signal tv : summed_vec(0 to 1) := (0, 0);
  signal bus_s : rbus(3 downto 0);
begin
  d1: req <= (true, 5), (false, 0) after 10 ns;
  d2: req <= (true, 3) after 2 ns, (true, 9) after 5 ns;
  d3: process begin req <= (false, 1); wait; end process;
  total <= 4;
  total <= 10 after 1 ns;
  tv(0) <= 1; tv(0) <= 2; tv(1) <= 7;
  bus_s <= "ZZ10";
  bus_s <= "01ZZ";
  bus_s(0) <= 'H';
  process
  begin
    wait for 0 ns;
    report "t0 " & boolean'image(req.valid) & integer'image(req.id) & " total " & integer'image(total) & " tv " & integer'image(tv(0)) & integer'image(tv(1)) & " bus " & to_string(bus_s);
    wait for 3 ns;
    report "t3 " & boolean'image(req.valid) & integer'image(req.id) & " total " & integer'image(total);
    wait for 3 ns;
    report "t6 " & boolean'image(req.valid) & integer'image(req.id);
    wait for 5 ns;
    report "t11 " & boolean'image(req.valid) & integer'image(req.id);
    wait;
  end process;
end architecture;
