-- Wishbone classic bus records, with widths given where the records are used, and the
-- address map of an interconnect.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package wb_pkg is
  type wb_req_t is record
    cyc : std_ulogic;
    stb : std_ulogic;
    we  : std_ulogic;
    adr : std_ulogic_vector;
    dat : std_ulogic_vector;
    sel : std_ulogic_vector;
  end record;

  type wb_rsp_t is record
    ack : std_ulogic;
    err : std_ulogic;
    dat : std_ulogic_vector;
  end record;

  type wb_req_array_t is array (natural range <>) of wb_req_t;
  type wb_rsp_array_t is array (natural range <>) of wb_rsp_t;

  subtype wb32_req_t is wb_req_t(adr(31 downto 0), dat(31 downto 0), sel(3 downto 0));
  subtype wb32_rsp_t is wb_rsp_t(dat(31 downto 0));

  type addr_window_t is record
    base : std_ulogic_vector(31 downto 0);
    size : positive;
  end record;
  type addr_map_t is array (natural range <>) of addr_window_t;

  function wb_idle(aw, dw : positive) return wb_req_t;
  function wb_rsp_idle(dw : positive) return wb_rsp_t;
  function in_window(adr : std_ulogic_vector; w : addr_window_t) return boolean;
  -- The index of the window holding `adr`, or map'length when none does.
  function decode(adr : std_ulogic_vector; map_c : addr_map_t) return natural;
  function overlapping(map_c : addr_map_t) return boolean;
  function clog2(n : positive) return natural;
end package wb_pkg;
