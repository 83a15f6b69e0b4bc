-- library hlib
-- a checker library: string pointers, a protected logger, a generic check package, a context
-- declaration and aliases of subprograms with signatures
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package h_str_pkg is
  type string_ptr is access string;
  type string_ptr_array is array (natural range <>) of string_ptr;
  type string_ptr_array_ptr is access string_ptr_array;
  function to_str(v : std_logic_vector) return string;
  function to_str(v : integer) return string;
  function to_str(v : boolean) return string;
  function lower(s : string) return string;
  function starts_with(s : string; prefix : string) return boolean;
  procedure append(variable p : inout string_ptr; s : string);
  alias str_of_int is to_str[integer return string];
end package;

package body h_str_pkg is
  function to_str(v : std_logic_vector) return string is
    variable r : string(1 to v'length);
    variable j : positive := 1;
  begin
    for i in v'range loop
      r(j) := std_logic'image(v(i))(2);
      j := j + 1;
    end loop;
    return r;
  end function;
  function to_str(v : integer) return string is
  begin
    return integer'image(v);
  end function;
  function to_str(v : boolean) return string is
  begin
    return boolean'image(v);
  end function;
  function lower(s : string) return string is
    variable r : string(s'range) := s;
  begin
    for i in r'range loop
      if r(i) >= 'A' and r(i) <= 'Z' then
        r(i) := character'val(character'pos(r(i)) + 32);
      end if;
    end loop;
    return r;
  end function;
  function starts_with(s : string; prefix : string) return boolean is
  begin
    return s'length >= prefix'length and s(s'left to s'left + prefix'length - 1) = prefix;
  end function;
  procedure append(variable p : inout string_ptr; s : string) is
    variable old : string_ptr := p;
  begin
    if old = null then
      p := new string'(s);
    else
      p := new string'(old.all & s);
      deallocate(old);
    end if;
  end procedure;
end package body;

use std.textio.all;
package h_logger_pkg is
  type log_level_t is (debug, info, warning, error, failure);
  type logger_t is protected
    procedure set_name(name : string);
    impure function get_name return string;
    procedure log(level : log_level_t; msg : string);
    procedure enable(level : log_level_t);
    procedure disable(level : log_level_t);
    impure function is_enabled(level : log_level_t) return boolean;
    impure function count(level : log_level_t) return natural;
    procedure reset;
  end protected;
end package;

package body h_logger_pkg is
  type logger_t is protected body
    variable name_v : line := null;
    type counts_t is array (log_level_t) of natural;
    type enabled_t is array (log_level_t) of boolean;
    variable counts_v : counts_t := (others => 0);
    variable enabled_v : enabled_t := (debug => false, others => true);
    procedure set_name(name : string) is
    begin
      if name_v /= null then deallocate(name_v); end if;
      name_v := new string'(name);
    end procedure;
    impure function get_name return string is
    begin
      if name_v = null then return "default"; end if;
      return name_v.all;
    end function;
    procedure log(level : log_level_t; msg : string) is
      variable l : line;
    begin
      counts_v(level) := counts_v(level) + 1;
      if enabled_v(level) then
        write(l, get_name & ": " & log_level_t'image(level) & ": " & msg);
        writeline(output, l);
      end if;
    end procedure;
    procedure enable(level : log_level_t) is begin enabled_v(level) := true; end procedure;
    procedure disable(level : log_level_t) is begin enabled_v(level) := false; end procedure;
    impure function is_enabled(level : log_level_t) return boolean is begin return enabled_v(level); end function;
    impure function count(level : log_level_t) return natural is begin return counts_v(level); end function;
    procedure reset is begin counts_v := (others => 0); end procedure;
  end protected body;
end package body;

package h_check_generic_pkg is
  generic (type element_t; function to_string(x : element_t) return string; function equal(l, r : element_t) return boolean);
  procedure check_equal(got, expected : element_t; msg : string := "");
end package;

package body h_check_generic_pkg is
  procedure check_equal(got, expected : element_t; msg : string := "") is
  begin
    assert equal(got, expected)
      report "check_equal failed " & msg & ": got " & to_string(got) & ", expected " & to_string(expected)
      severity error;
  end procedure;
end package body;

context h_check_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
  use std.textio.all;
  library hlib;
  use hlib.h_str_pkg.all;
  use hlib.h_logger_pkg.all;
end context;

library ieee;
use ieee.std_logic_1164.all;
use work.h_str_pkg.all;
package h_check_slv_pkg is new work.h_check_generic_pkg
  generic map (element_t => std_logic_vector, to_string => to_str, equal => ieee.std_logic_1164."=");

use work.h_str_pkg.all;
package h_check_int_pkg is new work.h_check_generic_pkg
  generic map (element_t => integer, to_string => str_of_int, equal => std.standard."=");

library hlib;
context hlib.h_check_ctx;
use work.h_logger_pkg.log_level_t;
use work.h_logger_pkg.error;
entity h_checker_tb is
end entity;

architecture tb of h_checker_tb is
  shared variable logger : logger_t;
  alias s_lower is lower[string return string];
begin
  main : process
    variable p : string_ptr;
    variable arr : string_ptr_array_ptr;
    variable l : line;
    variable lvl : log_level_t := error;
    alias log_it is logger.log[log_level_t, string];
  begin
    logger.set_name("main");
    logger.disable(info);
    log_it(warning, "hello " & to_str(std_logic_vector'("01ZX")));
    append(p, "ab");
    append(p, "CD");
    assert s_lower(p.all) = "abcd" report "lower: " & p.all;
    assert starts_with(p.all, "ab");
    assert str_of_int(42) = "42";
    arr := new string_ptr_array(0 to 1);
    arr(0) := new string'("x");
    arr.all(1) := new string'("yz");
    assert arr(1).all'length = 2;
    assert arr(1)(2) = 'z';
    work.h_check_slv_pkg.check_equal(std_logic_vector(to_unsigned(5, 4)), "0101", "slv");
    work.h_check_int_pkg.check_equal(3 + 4, 7);
    write(l, string'("levels: "));
    write(l, log_level_t'image(lvl));
    write(l, integer'(logger.count(warning)), right, 4);
    writeline(output, l);
    assert logger.count(warning) = 1;
    assert log_level_t'value("info") = info;
    assert to_string(lvl) = "error";
    assert to_string(12) = "12";
    assert to_hstring(std_logic_vector'(x"a5")) = "A5";
    report "done" & lf & "next" severity note;
    deallocate(p);
    std.env.stop;
    wait;
  end process;
end architecture;
