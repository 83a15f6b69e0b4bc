library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library util;
use util.util_pkg.all;

package net_pkg is
  type stream_t is record
    data  : byte_t;
    valid : std_logic;
    last  : std_logic;
  end record;
  constant STREAM_IDLE : stream_t := (data => (others => '0'), valid => '0', last => '0');

  type pkt_kind_t is (KIND_DATA, KIND_CTRL, KIND_PING, KIND_OTHER);
  function decode_kind(b : byte_t) return pkt_kind_t;

  type result_t is record
    kind   : pkt_kind_t;
    len    : natural range 0 to 255;
    sum    : natural range 0 to 65535;
    crc_ok : boolean;
    short  : boolean;
    strobe : std_logic;
  end record;
  constant RESULT_NONE : result_t := (KIND_OTHER, 0, 0, false, false, '0');

  type kind_counts_t is array (pkt_kind_t) of natural;
end package;

package body net_pkg is
  function decode_kind(b : byte_t) return pkt_kind_t is
  begin
    case b is
      when x"01" => return KIND_DATA;
      when x"02" => return KIND_CTRL;
      when x"03" => return KIND_PING;
      when others => return KIND_OTHER;
    end case;
  end function;
end package body;
