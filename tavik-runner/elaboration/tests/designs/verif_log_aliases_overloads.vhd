use std.env.all;
package msg_pkg is
  type verbosity_t is (quiet, low, medium, high, debug);
  type chars_t is ('a', 'b', 'c', 'X');
  type chars_vector is array (natural range <>) of chars_t;
  type prio_vector is array (natural range <>) of verbosity_t;
  procedure log(msg : string; v : verbosity_t := medium; prefix : string := "LOG");
  procedure log(value : integer; v : verbosity_t := medium);
  alias info is log [string, verbosity_t, string];
  alias info_int is log [integer, verbosity_t];
  procedure set_verbosity(v : verbosity_t);
  impure function where return string;
end package;
package body msg_pkg is
  type state_t is protected
    procedure set(v : verbosity_t);
    impure function get return verbosity_t;
    impure function log(msg : string) return natural;
  end protected;
  type state_t is protected body
    variable cur : verbosity_t := medium;
    variable count : natural := 0;
    procedure set(v : verbosity_t) is begin cur := v; end procedure;
    impure function get return verbosity_t is begin return cur; end function;
    impure function log(msg : string) return natural is begin count := count + 1; return count; end function;
  end protected body;
  shared variable state : state_t;
  procedure log(msg : string; v : verbosity_t := medium; prefix : string := "LOG") is
    variable n : natural;
  begin
    if v <= state.get then
      n := state.log(msg);
      report prefix & "#" & to_string(n) & " [" & to_string(v) & "] " & msg;
    end if;
  end procedure;
  procedure log(value : integer; v : verbosity_t := medium) is
  begin
    log("value=" & to_string(value), v, prefix => "VAL");
  end procedure;
  procedure set_verbosity(v : verbosity_t) is begin state.set(v); end procedure;
  impure function where return string is begin return msg_pkg'path_name; end function;
end package body;

use std.env.all;
use work.msg_pkg.all;
entity tb is end entity;
architecture sim of tb is
  constant cv : chars_vector := ('a', 'X', 'c', 'b');
  constant pv : prio_vector := (low, debug, quiet);
begin
  process
  begin
    log("hello");
    log("hidden", debug);
    info("via alias", low, "ALIAS");
    info_int(42, high);
    set_verbosity(debug);
    log(prefix => "NAMED", msg => "named assoc", v => debug);
    log(7);
    log(v => high, value => -3);
    report "to_string enum " & to_string(high) & " " & to_string(chars_t'('X')) & " chars " & to_string(cv) &
           " max " & to_string(maximum(cv)) & " min " & to_string(minimum(pv)) & " maxv " & to_string(maximum(low, high)) &
           " where " & where;
    report "instance " & tb'instance_name & " " & sim'path_name;
    if verbosity_t'high = debug then
      stop(4);
    end if;
    wait;
  end process;
end architecture;
