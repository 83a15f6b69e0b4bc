library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- AXI4 with a 32-bit data bus and 16-bit addresses, one ID.
package axi4_pkg is
  constant DATA_BYTES : positive := 4;
  subtype addr_t is unsigned(15 downto 0);
  subtype data_t is std_logic_vector(8 * DATA_BYTES - 1 downto 0);
  subtype strb_t is std_logic_vector(DATA_BYTES - 1 downto 0);
  subtype burst_t is std_logic_vector(1 downto 0);
  subtype resp_t is std_logic_vector(1 downto 0);

  constant BURST_FIXED : burst_t := "00";
  constant BURST_INCR  : burst_t := "01";
  constant BURST_WRAP  : burst_t := "10";
  constant RESP_OKAY   : resp_t  := "00";
  constant RESP_SLVERR : resp_t  := "10";

  type axi_addr_ch_t is record
    valid : std_logic;
    addr  : addr_t;
    len   : unsigned(7 downto 0);   -- beats - 1
    size  : unsigned(2 downto 0);   -- log2 of the bytes a beat
    burst : burst_t;
  end record;

  type axi_w_ch_t is record
    valid : std_logic;
    data  : data_t;
    strb  : strb_t;
    last  : std_logic;
  end record;

  type axi_b_ch_t is record
    valid : std_logic;
    resp  : resp_t;
  end record;

  type axi_r_ch_t is record
    valid : std_logic;
    data  : data_t;
    resp  : resp_t;
    last  : std_logic;
  end record;

  constant ADDR_IDLE : axi_addr_ch_t := ('0', (others => '0'), (others => '0'), (others => '0'), BURST_INCR);
  constant W_IDLE    : axi_w_ch_t := ('0', (others => '0'), (others => '0'), '0');

  -- The address of beat n of a burst.
  function beat_addr(start : addr_t; size : natural; len : natural; burst : burst_t; n : natural) return addr_t;
  -- The byte lanes beat n of a burst uses on the bus.
  function beat_lanes(start : addr_t; size : natural; len : natural; burst : burst_t; n : natural) return strb_t;
  function burst_name(b : burst_t) return string;
end package;

package body axi4_pkg is
  function beat_addr(start : addr_t; size : natural; len : natural; burst : burst_t; n : natural) return addr_t is
    constant nbytes  : natural := 2 ** size;
    constant a       : natural := to_integer(start);
    constant aligned : natural := (a / nbytes) * nbytes;
    constant span    : natural := nbytes * len;
    variable boundary, r : natural;
  begin
    if n = 0 or burst = BURST_FIXED then
      return start;
    elsif burst = BURST_WRAP then
      boundary := (a / span) * span;
      r := boundary + (a - boundary + n * nbytes) mod span;
      return to_unsigned(r, addr_t'length);
    end if;
    return to_unsigned((aligned + n * nbytes) mod 2 ** addr_t'length, addr_t'length);
  end function;

  function beat_lanes(start : addr_t; size : natural; len : natural; burst : burst_t; n : natural) return strb_t is
    constant nbytes : natural := 2 ** size;
    constant a      : natural := to_integer(beat_addr(start, size, len, burst, n));
    constant lower  : natural := a mod DATA_BYTES;
    constant upper  : natural := ((a / nbytes) * nbytes) mod DATA_BYTES + nbytes - 1;
    variable s      : strb_t := (others => '0');
  begin
    for i in lower to upper loop
      s(i) := '1';
    end loop;
    return s;
  end function;

  function burst_name(b : burst_t) return string is
  begin
    case b is
      when BURST_FIXED => return "FIXED";
      when BURST_INCR  => return "INCR";
      when BURST_WRAP  => return "WRAP";
      when others      => return "reserved";
    end case;
  end function;
end package body;
