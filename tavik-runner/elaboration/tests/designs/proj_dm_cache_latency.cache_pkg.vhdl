library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library mem_lib;
use mem_lib.mem_if_pkg.all;

package cache_pkg is
  -- An address splits into tag, line index and word offset.
  type geometry_t is record
    index_w  : natural;
    offset_w : natural;
  end record;

  function tag_w(g : geometry_t) return natural;
  function index_of(g : geometry_t; a : addr_t) return natural;
  function offset_of(g : geometry_t; a : addr_t) return natural;
  function tag_of(g : geometry_t; a : addr_t) return unsigned;
  function line_base(g : geometry_t; tag : unsigned; index : natural) return addr_t;

  type cache_stats_t is record
    hits       : natural;
    misses     : natural;
    writebacks : natural;
  end record;
  constant STATS_ZERO : cache_stats_t := (0, 0, 0);
  function image(s : cache_stats_t) return string;
end package;

package body cache_pkg is
  function tag_w(g : geometry_t) return natural is
  begin
    return ADDR_W - g.index_w - g.offset_w;
  end function;

  function index_of(g : geometry_t; a : addr_t) return natural is
  begin
    return to_integer(shift_right(a, g.offset_w)) mod 2 ** g.index_w;
  end function;

  function offset_of(g : geometry_t; a : addr_t) return natural is
  begin
    return to_integer(a) mod 2 ** g.offset_w;
  end function;

  function tag_of(g : geometry_t; a : addr_t) return unsigned is
  begin
    return a(ADDR_W - 1 downto g.index_w + g.offset_w);
  end function;

  function line_base(g : geometry_t; tag : unsigned; index : natural) return addr_t is
  begin
    return shift_left(resize(tag, ADDR_W), g.index_w + g.offset_w)
      + shift_left(to_unsigned(index, ADDR_W), g.offset_w);
  end function;

  function image(s : cache_stats_t) return string is
  begin
    return "hits " & integer'image(s.hits) & ", misses " & integer'image(s.misses) & ", writebacks "
      & integer'image(s.writebacks);
  end function;
end package body;
