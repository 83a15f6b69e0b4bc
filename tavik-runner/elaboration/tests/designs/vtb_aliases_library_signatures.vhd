-- Aliases as verification libraries use them: subprogram aliases with signatures picking one overload of
-- numeric_std and of a local package, aliases of types, enumeration literals, object slices and record
-- fields, and an alias of std.env.stop that ends the run with a status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package util_pkg is
  type level_t is (low, mid, high);
  function scale(x : integer) return integer;
  function scale(x : real) return real;
  function scale(x : integer; factor : integer) return integer;
  procedure note(msg : string);
  procedure note(msg : string; value : integer);
end package;

package body util_pkg is
  function scale(x : integer) return integer is
  begin
    return 10 * x;
  end function;
  function scale(x : real) return real is
  begin
    return 0.5 * x;
  end function;
  function scale(x : integer; factor : integer) return integer is
  begin
    return factor * x;
  end function;
  procedure note(msg : string) is
  begin
    report "note: " & msg;
  end procedure;
  procedure note(msg : string; value : integer) is
  begin
    report "note: " & msg & " = " & integer'image(value);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  alias u_of is ieee.numeric_std.to_unsigned [natural, natural return unsigned];
  alias s_of is to_signed [integer, natural return signed];
  alias as_int is to_integer [unsigned return natural];
  alias scale_i is work.util_pkg.scale [integer return integer];
  alias scale_r is work.util_pkg.scale [real return real];
  alias scale_by is work.util_pkg.scale [integer, integer return integer];
  alias say is work.util_pkg.note [string];
  alias say_value is work.util_pkg.note [string, integer];
  alias level is work.util_pkg.level_t;
  alias top_level is work.util_pkg.high [return work.util_pkg.level_t];
  alias halt is std.env.stop [integer];
  subtype word is std_logic_vector(15 downto 0);

  type regs_t is record
    ctrl : word;
    status : word;
  end record;
  signal regs : regs_t := (ctrl => x"00F1", status => x"8000");
  alias ctrl_enable : std_logic is regs.ctrl(0);
  alias ctrl_mode : std_logic_vector(3 downto 0) is regs.ctrl(7 downto 4);
  alias status_busy is regs.status(15);
begin
  process
    variable l : level := level'low;
    variable w : word;
    alias w_hi is w(15 downto 8);
    alias w_lo_rev : std_logic_vector(0 to 7) is w(7 downto 0);
  begin
    say("aliases of library subprograms");
    say_value("unsigned of 200", as_int(u_of(200, 8)));
    report "signed -3 = " & to_string(s_of(-3, 6)) & ", scales " & integer'image(scale_i(4)) & " " &
      real'image(scale_r(3.0)) & " " & integer'image(scale_by(4, 3));
    report "levels " & level'image(l) & " to " & level'image(top_level) & " count " &
      integer'image(level'pos(level'high) + 1);
    w := x"12AB";
    w_hi := x"CD";
    report "word " & to_hstring(w) & " low byte reversed view " & to_string(w_lo_rev) & " element 0 " &
      std_logic'image(w_lo_rev(0));
    report "ctrl enable " & std_logic'image(ctrl_enable) & " mode " & to_string(ctrl_mode) & " busy " &
      std_logic'image(status_busy);
    regs.ctrl(7 downto 4) <= "1010";
    regs.status(15) <= '0';
    wait for 1 ns;
    report "after writes: mode " & to_string(ctrl_mode) & " busy " & std_logic'image(status_busy) & " ctrl " &
      to_hstring(regs.ctrl) & " mode'event " & boolean'image(ctrl_mode'event) & " last " &
      to_string(ctrl_mode'last_value);
    halt(3);
    report "not reached";
    wait;
  end process;
end architecture;
