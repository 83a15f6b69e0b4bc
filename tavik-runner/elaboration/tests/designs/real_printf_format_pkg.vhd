-- A printf-style formatting package as test benches carry it: a format string with %d, %x, %b, %s, %t,
-- %r and %% directives, widths, zero padding and left alignment, its arguments passed as an array of
-- tagged records, strings built in a LINE and returned unconstrained by an impure function; a self-checking bench uses it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package fmt_pkg is
  type arg_kind is (k_int, k_vec, k_str, k_time, k_real);
  type arg_t is record
    kind : arg_kind;
    i : integer;
    s : string(1 to 32);
    len : natural;
    t : time;
    r : real;
  end record;
  type arg_array is array (natural range <>) of arg_t;

  function a(x : integer) return arg_t;
  function v(x : std_logic_vector) return arg_t;
  function a(x : string) return arg_t;
  function a(x : time) return arg_t;
  function a(x : real) return arg_t;

  impure function format(f : string; args : arg_array) return string;
  function pad_left(s : string; width : natural; fill : character := ' ') return string;
  function to_hex(v : std_logic_vector) return string;
end package;

package body fmt_pkg is
  constant BLANK : string(1 to 32) := (others => ' ');

  function a(x : integer) return arg_t is
  begin
    return (k_int, x, BLANK, 0, 0 fs, 0.0);
  end function;

  function v(x : std_logic_vector) return arg_t is
    variable r : arg_t := (k_vec, 0, BLANK, x'length, 0 fs, 0.0);
  begin
    r.s(1 to x'length) := to_string(x);
    return r;
  end function;

  function a(x : string) return arg_t is
    variable r : arg_t := (k_str, 0, BLANK, x'length, 0 fs, 0.0);
  begin
    r.s(1 to x'length) := x;
    return r;
  end function;

  function a(x : time) return arg_t is
  begin
    return (k_time, 0, BLANK, 0, x, 0.0);
  end function;

  function a(x : real) return arg_t is
  begin
    return (k_real, 0, BLANK, 0, 0 fs, x);
  end function;

  function pad_left(s : string; width : natural; fill : character := ' ') return string is
    variable r : string(1 to width) := (others => fill);
  begin
    if s'length >= width then
      return s;
    end if;
    r(width - s'length + 1 to width) := s;
    return r;
  end function;

  function pad_right(s : string; width : natural) return string is
    variable r : string(1 to width) := (others => ' ');
  begin
    if s'length >= width then
      return s;
    end if;
    r(1 to s'length) := s;
    return r;
  end function;

  function to_hex(v : std_logic_vector) return string is
    constant N : natural := (v'length + 3) / 4;
    variable padded : std_logic_vector(4 * N - 1 downto 0) := (others => '0');
  begin
    padded(v'length - 1 downto 0) := v;
    return to_hstring(padded);
  end function;

  function bits_of(s : string) return std_logic_vector is
    variable r : std_logic_vector(s'length - 1 downto 0);
    variable k : natural := s'length;
  begin
    for i in s'range loop
      k := k - 1;
      r(k) := std_logic'value("'" & s(i) & "'");
    end loop;
    return r;
  end function;

  impure function format(f : string; args : arg_array) return string is
    variable l : line;
    variable i : integer := f'left;
    variable next_arg : natural := args'low;
    variable width : natural;
    variable zero, left_align : boolean;
    variable piece : line;
    variable c : character;

    impure function take return arg_t is
      variable x : arg_t;
    begin
      assert next_arg <= args'high report "format: too few arguments for """ & f & """" severity error;
      if next_arg > args'high then
        return a(string'("?"));
      end if;
      x := args(next_arg);
      next_arg := next_arg + 1;
      return x;
    end function;

    variable x : arg_t;
  begin
    while i <= f'right loop
      c := f(i);
      if c /= '%' or i = f'right then
        write(l, c);
        i := i + 1;
        next;
      end if;
      i := i + 1;
      zero := false;
      left_align := false;
      width := 0;
      if f(i) = '-' then
        left_align := true;
        i := i + 1;
      end if;
      if f(i) = '0' then
        zero := true;
        i := i + 1;
      end if;
      while f(i) >= '0' and f(i) <= '9' loop
        width := width * 10 + character'pos(f(i)) - character'pos('0');
        i := i + 1;
      end loop;
      case f(i) is
        when '%' =>
          write(piece, '%');
        when 'd' =>
          x := take;
          write(piece, integer'image(x.i));
        when 'x' =>
          x := take;
          if x.kind = k_vec then
            write(piece, to_hex(bits_of(x.s(1 to x.len))));
          else
            write(piece, to_hstring(to_signed(x.i, 32)));
          end if;
        when 'b' | 's' =>
          x := take;
          write(piece, x.s(1 to x.len));
        when 't' =>
          x := take;
          write(piece, x.t, left, 0, ns);
        when 'r' =>
          x := take;
          write(piece, x.r, left, 0, 3);
        when others =>
          write(piece, '%' & f(i));
      end case;
      i := i + 1;
      if piece = null then
        write(piece, string'(""));
      end if;
      if left_align then
        write(l, pad_right(piece.all, width));
      elsif zero then
        write(l, pad_left(piece.all, width, '0'));
      else
        write(l, pad_left(piece.all, width));
      end if;
      deallocate(piece);
    end loop;
    assert next_arg > args'high report "format: unused arguments for """ & f & """" severity warning;
    if l = null then
      return "";
    end if;
    return l.all;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.fmt_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal counter : unsigned(11 downto 0) := x"0A5";
begin
  process
    variable failures : natural := 0;

    procedure expect(got, expected : string) is
    begin
      if got /= expected then
        report "format mismatch: got """ & got & """ expected """ & expected & """" severity error;
        failures := failures + 1;
      else
        report "ok: " & got;
      end if;
    end procedure;

    variable l : line;
  begin
    expect(format("plain text", (1 to 0 => a(0))), "plain text");
    expect(format("%d items", (0 => a(42))), "42 items");
    expect(format("[%5d] [%-5d] [%05d]", (a(-7), a(12), a(345))), "[   -7] [12   ] [00345]");
    expect(format("0x%x and %04x", (a(255), v(std_logic_vector(counter)))), "0x000000FF and 00A5");
    expect(format("bits %b, hex %x", (v("1011"), v("101"))), "bits 1011, hex 5");
    expect(format("%s=%t, %r%%", (a("t0"), a(1500 ps), a(99.5))), "t0=1.5 ns, 99.500%");
    expect(format("%-8s|%8s|", (a("left"), a("right"))), "left    |   right|");
    expect(format("trailing %", (1 to 0 => a(0))), "trailing %");
    expect(format("%q unknown", (1 to 0 => a(0))), "%q unknown");
    expect(format("%d %d", (0 => a(1))), "1 0");
    expect(format("%d", (a(1), a(2))), "1");
    write(l, format("counter %x at %t", (v(std_logic_vector(counter)), a(now))));
    writeline(output, l);
    wait for 12 ns;
    counter <= counter + 1;
    wait for 0 ns;
    write(l, format("counter %x at %t", (v(std_logic_vector(counter)), a(now))));
    writeline(output, l);
    report integer'image(failures) & " failures";
    wait;
  end process;
end architecture;
