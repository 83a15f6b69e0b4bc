library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package pkt_pkg is
  type pkt_t is record
    id   : natural range 0 to 255;
    data : unsigned(15 downto 0);
    last : boolean;
  end record;
  constant PKT_NONE : pkt_t := (id => 0, data => (others => '0'), last => false);
  function image(p : pkt_t) return string;

  -- a wired-or bus of several drivers
  function wor_resolve(v : std_ulogic_vector) return std_ulogic;
  subtype wor_logic is wor_resolve std_ulogic;
  type wor_vector is array (natural range <>) of wor_logic;
end package pkt_pkg;

package body pkt_pkg is
  function image(p : pkt_t) return string is
  begin
    if p.last then
      return "#" & integer'image(p.id) & ":" & to_hstring(p.data) & (1 to 1 => 'L');
    end if;
    return "#" & integer'image(p.id) & ":" & to_hstring(p.data);
  end function;

  function wor_resolve(v : std_ulogic_vector) return std_ulogic is
    variable r : std_ulogic := '0';
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function;
end package body pkt_pkg;
