library ieee;
use ieee.std_logic_1164.all;

package stream_pkg is
  type stream_t is record
    data  : std_ulogic_vector;
    keep  : std_ulogic_vector;
    valid : std_ulogic;
    last  : std_ulogic;
  end record;
  function idle_of(s : stream_t) return stream_t;
end package stream_pkg;

package body stream_pkg is
  function idle_of(s : stream_t) return stream_t is
    variable r : stream_t(data(s.data'range), keep(s.keep'range));
  begin
    r.data := (others => '0');
    r.keep := (others => '0');
    r.valid := '0';
    r.last := '0';
    return r;
  end function;
end package body stream_pkg;
