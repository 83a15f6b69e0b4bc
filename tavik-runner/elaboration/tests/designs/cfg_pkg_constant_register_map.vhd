-- A register map package whose deferred constant is checked when the package is elaborated.
package regmap_pkg is
  type reg_t is record
    addr  : natural;
    width : positive;
  end record;
  type reg_array_t is array (natural range <>) of reg_t;
  constant REGS      : reg_array_t;
  constant MAP_BYTES : natural;
end package;

package body regmap_pkg is
  function build(widths : integer_vector; align : positive) return reg_array_t is
    variable r    : reg_array_t(widths'range);
    variable addr : natural := 0;
  begin
    for i in widths'range loop
      assert widths(i) <= 8 * align
        report "register " & integer'image(i) & " of " & integer'image(widths(i)) & " bits does not fit "
          & integer'image(align) & " bytes"
        severity failure;
      r(i) := (addr => addr, width => widths(i));
      addr := addr + align;
    end loop;
    return r;
  end function;

  function last_byte(rs : reg_array_t) return natural is
  begin
    return rs(rs'high).addr + (rs(rs'high).width + 7) / 8;
  end function;

  constant REGS      : reg_array_t := build((8, 16, 32, 12, 24, 4), 4);
  constant MAP_BYTES : natural := last_byte(REGS);
end package body;

use work.regmap_pkg.all;

entity tb is
end entity;

architecture sim of tb is
begin
  process
  begin
    for i in REGS'range loop
      report "reg" & integer'image(i) & " at " & integer'image(REGS(i).addr);
    end loop;
    report "map of " & integer'image(MAP_BYTES) & " bytes";
    wait;
  end process;
end architecture;
