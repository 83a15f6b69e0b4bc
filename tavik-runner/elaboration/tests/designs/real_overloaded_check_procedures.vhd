-- A check library in the style of verification frameworks: check_value overloaded on boolean,
-- std_logic, std_logic_vector, unsigned, signed, integer, string, time and real with defaulted alert
-- level and scope, named associations, overloads told apart by result type, and a bench that uses
-- every form on a small DUT and prints an alert summary.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package check_pkg is
  constant C_SCOPE : string := "TB";
  type alert_counts_t is array (severity_level) of natural;

  procedure check_value(value : boolean; msg : string; alert : severity_level := error; scope : string := C_SCOPE);
  procedure check_value(value, exp : std_logic; msg : string; alert : severity_level := error; scope : string := C_SCOPE);
  procedure check_value(value, exp : std_logic_vector; msg : string; alert : severity_level := error;
                        scope : string := C_SCOPE);
  procedure check_value(value, exp : unsigned; msg : string; alert : severity_level := error; scope : string := C_SCOPE);
  procedure check_value(value, exp : signed; msg : string; alert : severity_level := error; scope : string := C_SCOPE);
  procedure check_value(value, exp : integer; msg : string; alert : severity_level := error; scope : string := C_SCOPE);
  procedure check_value(value, exp : string; msg : string; alert : severity_level := error; scope : string := C_SCOPE);
  procedure check_value(value, exp : time; msg : string; alert : severity_level := error; scope : string := C_SCOPE);
  procedure check_value(value, exp : real; msg : string; tolerance : real := 1.0e-9; alert : severity_level := error;
                        scope : string := C_SCOPE);
  procedure report_alerts;
  impure function alert_count(level : severity_level) return natural;

  function parse(s : string) return integer;
  function parse(s : string) return boolean;
  function parse(s : string) return time;
end package;

package body check_pkg is
  type counter_t is protected
    procedure bump(level : severity_level);
    impure function get(level : severity_level) return natural;
  end protected;

  type counter_t is protected body
    variable counts : alert_counts_t := (others => 0);
    procedure bump(level : severity_level) is
    begin
      counts(level) := counts(level) + 1;
    end procedure;
    impure function get(level : severity_level) return natural is
    begin
      return counts(level);
    end function;
  end protected body;

  shared variable counter : counter_t;

  procedure alert(ok : boolean; msg, detail : string; level : severity_level; scope : string) is
  begin
    if ok then
      counter.bump(note);
    else
      counter.bump(level);
      report "[" & scope & "] " & msg & ": " & detail severity level;
    end if;
  end procedure;

  procedure check_value(value : boolean; msg : string; alert : severity_level := error; scope : string := C_SCOPE) is
  begin
    check_pkg.alert(value, msg, "condition false", alert, scope);
  end procedure;

  procedure check_value(value, exp : std_logic; msg : string; alert : severity_level := error; scope : string := C_SCOPE) is
  begin
    check_pkg.alert(value = exp, msg, "was " & std_logic'image(value) & ", expected " & std_logic'image(exp), alert, scope);
  end procedure;

  procedure check_value(value, exp : std_logic_vector; msg : string; alert : severity_level := error;
                        scope : string := C_SCOPE) is
  begin
    check_pkg.alert(value = exp, msg, "was x""" & to_hstring(value) & """, expected x""" & to_hstring(exp) & """", alert, scope);
  end procedure;

  procedure check_value(value, exp : unsigned; msg : string; alert : severity_level := error; scope : string := C_SCOPE) is
  begin
    check_pkg.alert(value = exp, msg, "was " & integer'image(to_integer(value)) & ", expected "
      & integer'image(to_integer(exp)), alert, scope);
  end procedure;

  procedure check_value(value, exp : signed; msg : string; alert : severity_level := error; scope : string := C_SCOPE) is
  begin
    check_pkg.alert(value = exp, msg, "was " & integer'image(to_integer(value)) & ", expected "
      & integer'image(to_integer(exp)), alert, scope);
  end procedure;

  procedure check_value(value, exp : integer; msg : string; alert : severity_level := error; scope : string := C_SCOPE) is
  begin
    check_pkg.alert(value = exp, msg, "was " & integer'image(value) & ", expected " & integer'image(exp), alert, scope);
  end procedure;

  procedure check_value(value, exp : string; msg : string; alert : severity_level := error; scope : string := C_SCOPE) is
  begin
    check_pkg.alert(value = exp, msg, "was """ & value & """, expected """ & exp & """", alert, scope);
  end procedure;

  procedure check_value(value, exp : time; msg : string; alert : severity_level := error; scope : string := C_SCOPE) is
  begin
    check_pkg.alert(value = exp, msg, "was " & to_string(value, ns) & ", expected " & to_string(exp, ns), alert, scope);
  end procedure;

  procedure check_value(value, exp : real; msg : string; tolerance : real := 1.0e-9; alert : severity_level := error;
                        scope : string := C_SCOPE) is
  begin
    check_pkg.alert(abs (value - exp) <= tolerance, msg, "was " & real'image(value) & ", expected " & real'image(exp),
      alert, scope);
  end procedure;

  procedure report_alerts is
  begin
    report "alerts: " & integer'image(counter.get(note)) & " passed, " & integer'image(counter.get(warning))
      & " warnings, " & integer'image(counter.get(error)) & " errors, " & integer'image(counter.get(failure))
      & " failures";
  end procedure;

  impure function alert_count(level : severity_level) return natural is
  begin
    return counter.get(level);
  end function;

  function parse(s : string) return integer is
  begin
    return integer'value(s);
  end function;

  function parse(s : string) return boolean is
  begin
    return boolean'value(s);
  end function;

  function parse(s : string) return time is
  begin
    return time'value(s);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity alu8 is
  port (a, b : in unsigned(7 downto 0); sel : in std_logic_vector(1 downto 0);
        y : out unsigned(7 downto 0); carry, zero : out std_logic);
end entity;

architecture rtl of alu8 is
begin
  process (all)
    variable r : unsigned(8 downto 0);
  begin
    case sel is
      when "00" => r := ('0' & a) + b;
      when "01" => r := ('0' & a) - b;
      when "10" => r := '0' & (a and b);
      when others => r := '0' & (a xor b);
    end case;
    y <= r(7 downto 0);
    carry <= r(8);
    zero <= '1' when r(7 downto 0) = 0 else '0';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.check_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b, y : unsigned(7 downto 0) := (others => '0');
  signal sel : std_logic_vector(1 downto 0) := "00";
  signal carry, zero : std_logic;
begin
  dut : entity work.alu8 port map (a, b, sel, y, carry, zero);

  process
    variable n : integer;
    variable flag : boolean;
    variable t : time;
  begin
    a <= x"F0";
    b <= x"20";
    wait for 1 ns;
    check_value(y, x"10", "sum");
    check_value(carry, '1', "carry out");
    check_value(zero = '0', "not zero");
    check_value(std_logic_vector(y), "00010000", "sum as a vector", scope => "ALU");
    check_value(to_integer(y), 16, "sum as an integer", warning);
    sel <= "01";
    wait for 1 ns;
    check_value(signed(y), to_signed(-48, 8), msg => "difference as signed", alert => error, scope => "ALU");
    check_value(value => carry, exp => '1', msg => "borrow");
    sel <= "11";
    b <= x"F0";
    wait for 1 ns;
    check_value(zero, '1', "xor with itself");
    check_value(y, "00000001", "deliberately wrong", warning, "NEG");
    check_value(std_logic_vector(y), x"FF", "deliberately wrong vector", scope => "NEG", alert => note);
    check_value(now, 3 ns, "time");
    check_value(real(to_integer(a)) / 3.0, 80.0, "real");
    check_value(1.0 / 3.0, 0.3333, "real with tolerance", tolerance => 1.0e-3);
    check_value(1.0 / 3.0, 0.3333, "real too strict", alert => warning);
    check_value(sel, "11", "select");
    check_value(string'("abc"), "abc", "strings");
    n := parse("42");
    flag := parse("true");
    t := parse("12 ns");
    check_value(n, 42, "parsed integer");
    check_value(flag, "parsed boolean");
    check_value(t, 12 ns, "parsed time");
    check_value(parse(" -7 ") + 0, -7, "parsed in an expression");
    report_alerts;
    check_value(alert_count(warning), 2, "warnings counted", failure);
    wait;
  end process;
end architecture;
