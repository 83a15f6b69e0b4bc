library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package log_pkg is
  type level_t is (trace, debug, info, warning, error, failure);
  type count_array_t is array (level_t) of natural;
  type logger_t is protected
    procedure set_name(n : string);
    procedure set_min_level(l : level_t);
    procedure log(l : level_t; msg : string);
    impure function count(l : level_t) return natural;
    impure function total return natural;
  end protected;
end package;

package body log_pkg is
  type logger_t is protected body
    variable name : line := new string'("default");
    variable min_level : level_t := info;
    variable counts : count_array_t := (others => 0);

    procedure set_name(n : string) is
    begin
      deallocate(name);
      name := new string'(n);
    end procedure;
    procedure set_min_level(l : level_t) is
    begin
      min_level := l;
    end procedure;
    procedure log(l : level_t; msg : string) is
      variable buf : line;
    begin
      counts(l) := counts(l) + 1;
      if l < min_level then
        return;
      end if;
      write(buf, justify(level_t'image(l), left, 8));
      write(buf, string'("| "));
      write(buf, justify(name.all, right, 6));
      write(buf, string'(" | "));
      write(buf, msg);
      report buf.all;
      deallocate(buf);
    end procedure;
    impure function count(l : level_t) return natural is
    begin
      return counts(l);
    end function;
    impure function total return natural is
      variable t : natural := 0;
    begin
      for l in counts'range loop
        t := t + counts(l);
      end loop;
      return t;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.log_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  shared variable logger : logger_t;
  signal data : std_logic_vector(11 downto 0) := x"A5C";
begin
  process
    variable u : unsigned(8 downto 0) := "101110011";
  begin
    logger.set_name("tb");
    logger.log(info, "start, data=" & to_hstring(data) & " octal=" & to_ostring(data));
    logger.log(debug, "not shown");
    logger.log(trace, "not shown either");
    logger.set_min_level(trace);
    logger.log(debug, "u=" & to_string(u) & " h=" & to_hstring(u) & " o=" & to_ostring(u));
    logger.log(trace, "int " & integer'image(-42) & " real " & real'image(2.5));
    logger.set_name("dut");
    logger.log(warning, "time " & time'image(now) & " bool " & boolean'image(data(0) = '1'));
    data <= "ZZ01XX10UL-H";
    wait for 5 ns;
    logger.log(error, "data " & to_string(data) & " hex " & to_hstring(data));
    logger.log(info, "[" & justify("ab", right, 5) & "][" & justify("cd", left, 5) & "][" & justify("toolong", right, 3) & "]");
    for l in level_t loop
      logger.log(info, justify(level_t'image(l), left, 7) & "=" & justify(integer'image(logger.count(l)), right, 3));
    end loop;
    assert logger.total = 14 report "total is " & integer'image(logger.total) severity failure;
    logger.log(failure, "done with " & integer'image(logger.count(error)) & " error");
    wait;
  end process;
end architecture;
