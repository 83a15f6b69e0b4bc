library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package scoreboard_generic_pkg is
  generic (
    type expected_t;
    type actual_t;
    function match(actual : actual_t; expected : expected_t) return boolean;
    function expected_to_string(e : expected_t) return string;
    function actual_to_string(a : actual_t) return string
  );
  type scoreboard_pt is protected
    procedure set_name(n : string);
    procedure push(e : expected_t);
    procedure check(a : actual_t);
    impure function empty return boolean;
    impure function error_count return natural;
    impure function check_count return natural;
  end protected;
end package;

package body scoreboard_generic_pkg is
  type scoreboard_pt is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : expected_t;
      nxt  : node_ptr;
    end record;
    variable head, tail : node_ptr;
    variable name : line;
    variable errors, checks : natural := 0;

    procedure set_name(n : string) is
    begin
      deallocate(name);
      name := new string'(n);
    end procedure;
    procedure push(e : expected_t) is
      variable p : node_ptr := new node_t;
    begin
      p.item := e;
      if tail = null then head := p; else tail.nxt := p; end if;
      tail := p;
    end procedure;
    procedure check(a : actual_t) is
      variable p : node_ptr := head;
    begin
      checks := checks + 1;
      if p = null then
        errors := errors + 1;
        report name.all & ": nothing expected, received " & actual_to_string(a) severity error;
        return;
      end if;
      head := p.nxt;
      if head = null then tail := null; end if;
      if match(a, p.item) then
        report name.all & ": ok " & actual_to_string(a);
      else
        errors := errors + 1;
        report name.all & ": received " & actual_to_string(a) & ", expected " & expected_to_string(p.item) severity error;
      end if;
      deallocate(p);
    end procedure;
    impure function empty return boolean is begin return head = null; end function;
    impure function error_count return natural is begin return errors; end function;
    impure function check_count return natural is begin return checks; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package bus_types is
  type request_t is record
    addr : unsigned(7 downto 0);
    write : boolean;
  end record;
  type response_t is record
    addr : std_logic_vector(7 downto 0);
    kind : character;
    parity : std_logic;
  end record;
  function req_str(r : request_t) return string;
  function rsp_str(r : response_t) return string;
  function rsp_match(a : response_t; e : request_t) return boolean;
end package;
package body bus_types is
  function req_str(r : request_t) return string is
  begin
    if r.write then
      return "write@" & to_hstring(r.addr);
    end if;
    return "read@" & to_hstring(r.addr);
  end function;
  function rsp_str(r : response_t) return string is
  begin
    return r.kind & "@" & to_hstring(r.addr) & "/p" & std_logic'image(r.parity)(2);
  end function;
  function rsp_match(a : response_t; e : request_t) return boolean is
  begin
    return unsigned(a.addr) = e.addr and (a.kind = 'W') = e.write and a.parity = (xor a.addr);
  end function;
end package body;

use work.bus_types.all;
package bus_scoreboard is new work.scoreboard_generic_pkg
  generic map (expected_t => request_t, actual_t => response_t, match => rsp_match,
               expected_to_string => req_str, actual_to_string => rsp_str);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_types.all;
use work.bus_scoreboard.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable sb : scoreboard_pt;
  signal rsp : response_t;
  signal rsp_valid : boolean := false;
begin
  monitor : process
  begin
    wait until rsp_valid;
    sb.check(rsp);
    wait until not rsp_valid;
  end process;

  driver : process
    procedure respond(addr : natural; kind : character; flip : boolean := false) is
      variable a : std_logic_vector(7 downto 0) := std_logic_vector(to_unsigned(addr, 8));
      variable p : std_logic := xor a;
    begin
      if flip then p := not p; end if;
      rsp <= (a, kind, p);
      rsp_valid <= true;
      wait for 5 ns;
      rsp_valid <= false;
      wait for 5 ns;
    end procedure;
  begin
    sb.set_name("bus");
    sb.push((x"10", true));
    sb.push((x"11", false));
    sb.push((x"20", true));
    sb.push((x"21", false));
    respond(16#10#, 'W');
    respond(16#11#, 'R');
    respond(16#20#, 'R');
    respond(16#21#, 'R', flip => true);
    respond(16#30#, 'W');
    report "checks " & integer'image(sb.check_count) & " errors " & integer'image(sb.error_count)
      & " empty " & boolean'image(sb.empty);
    std.env.finish;
  end process;
end architecture;
