-- A checker library built from generic pieces: a generic package of checks whose body instantiates
-- generic formatting functions of another package with its own generics as actuals (a type, an image
-- function and a constant), instantiated for integers, times and std_ulogic_vector; each instance keeps
-- its own counts and formats its messages with the type's image.
library ieee;
use ieee.std_logic_1164.all;

package fmt is
  function bracket generic (type t; function image(x : t) return string) parameter (x : t) return string;
  function padded generic (width : positive) parameter (s : string) return string;
end package;

package body fmt is
  function bracket generic (type t; function image(x : t) return string) parameter (x : t) return string is
  begin
    return "<" & image(x) & ">";
  end function;

  function padded generic (width : positive) parameter (s : string) return string is
    variable r : string(1 to width) := (others => '.');
  begin
    if s'length >= width then
      return s;
    end if;
    r(width - s'length + 1 to width) := s;
    return r;
  end function;
end package body;

package checker is
  generic (type t; function image(x : t) return string; name : string; column : positive := 14);
  procedure check(got, expected : t);
  impure function summary return string;
end package;

package body checker is
  function show is new work.fmt.bracket generic map (t => t, image => image);
  function pad is new work.fmt.padded generic map (width => column);

  type counts_t is protected
    procedure add(ok : boolean);
    impure function passed return natural;
    impure function failed return natural;
  end protected;

  type counts_t is protected body
    variable p, f : natural := 0;
    procedure add(ok : boolean) is
    begin
      if ok then p := p + 1; else f := f + 1; end if;
    end procedure;
    impure function passed return natural is
    begin
      return p;
    end function;
    impure function failed return natural is
    begin
      return f;
    end function;
  end protected body;

  shared variable counts : counts_t;

  procedure check(got, expected : t) is
  begin
    counts.add(got = expected);
    if got /= expected then
      report name & ": got " & pad(show(got)) & " expected " & pad(show(expected)) severity error;
    end if;
  end procedure;

  impure function summary return string is
  begin
    return name & " " & integer'image(counts.passed) & " passed, " & integer'image(counts.failed) & " failed";
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  package int_checks is new work.checker generic map (t => integer, image => integer'image, name => "int");
  package time_checks is new work.checker generic map (t => time, image => to_string, name => "time",
                                                       column => 20);
  package vec_checks is new work.checker
    generic map (t => std_ulogic_vector, image => to_hstring, name => "vec", column => 6);
  signal count : unsigned(7 downto 0) := x"00";
begin
  count <= count + 3 after 10 ns when count < 30;

  process
  begin
    for i in 1 to 5 loop
      wait for 10 ns;
      int_checks.check(to_integer(count), 3 * i);
      time_checks.check(now, i * 10 ns);
      vec_checks.check(std_ulogic_vector(count), std_ulogic_vector(to_unsigned(3 * i, 8)));
    end loop;
    int_checks.check(to_integer(count), 16);
    time_checks.check(now, 1 us);
    vec_checks.check(std_ulogic_vector(count), x"AB");
    report int_checks.summary & "; " & time_checks.summary & "; " & vec_checks.summary;
    wait;
  end process;
end architecture;
