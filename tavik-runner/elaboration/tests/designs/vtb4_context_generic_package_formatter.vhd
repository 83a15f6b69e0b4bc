-- Reusable bench infrastructure as libraries ship it: a context declaration bundling the clauses, a
-- formatting package generic in a prefix and a field width passed to an entity as a generic package,
-- deferred constants completed in a package body, subprogram aliases with signatures, aliases of
-- enumeration literals, and user-defined attributes on signals and on the entity read back by name.
library ieee;
use ieee.std_logic_1164.all;

package fmt_pkg is
  generic (prefix : string; width : positive);
  function field(s : string) return string;
  function line_of(a, b : string) return string;
end package;

package body fmt_pkg is
  function field(s : string) return string is
    variable r : string(1 to width) := (others => ' ');
  begin
    if s'length >= width then
      return s(s'left to s'left + width - 1);
    end if;
    r(1 to s'length) := s;
    return r;
  end function;
  function line_of(a, b : string) return string is
  begin
    return prefix & field(a) & "|" & field(b);
  end function;
end package body;

package limits is
  constant max_errors : natural;
  constant banner : string;
  type mode_t is (run_mode, step_mode, halt_mode);
end package;

package body limits is
  constant max_errors : natural := 3;
  constant banner : string := "bench v4";
end package body;

context bench_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context;

context work.bench_ctx;

entity reporter is
  generic (package fmt is new work.fmt_pkg generic map (<>));
  port (value : in integer);
end entity;

architecture rtl of reporter is
  use fmt.all;
begin
  process (value)
  begin
    report line_of(integer'image(value), to_hstring(to_unsigned(value mod 256, 8)));
  end process;
end architecture;

package fmt8 is new work.fmt_pkg generic map (prefix => "[8] ", width => 8);
package fmt3 is new work.fmt_pkg generic map (prefix => "<3>", width => 3);

context work.bench_ctx;
use work.limits.all;

entity tb is
  attribute owner : string;
  attribute owner of tb : entity is "verification";
end entity;

architecture bench of tb is
  signal value : integer := 0;
  attribute max_delay : time;
  attribute max_delay of value : signal is 5 ns;
  alias to_bits is to_unsigned [natural, natural return unsigned];
  alias halt is halt_mode [return mode_t];
  alias max_of is maximum [integer, integer return integer];
begin
  wide : entity work.reporter generic map (fmt => work.fmt8) port map (value);
  narrow : entity work.reporter generic map (fmt => work.fmt3) port map (value);

  main : process
    variable mode : mode_t := run_mode;
  begin
    report banner & " by " & tb'owner & ", max errors " & integer'image(max_errors) & ", max delay of value " &
      time'image(value'max_delay);
    wait for 1 ns;
    value <= 1234;
    wait for value'max_delay;
    value <= max_of(-5, 77);
    wait for 1 ns;
    mode := halt;
    report "bits " & to_string(to_bits(value, 8)) & " mode " & mode_t'image(mode) & " pos " &
      integer'image(mode_t'pos(halt));
    wait;
  end process;
end architecture;
