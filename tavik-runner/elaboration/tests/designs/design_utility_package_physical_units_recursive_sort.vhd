library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package util_pkg is
  constant VERSION : string;
  type freq_t is range 0 to integer'high
    units
      Hz;
      kHz = 1000 Hz;
      MHz = 1000 kHz;
    end units;
  function clog2(n : positive) return natural;
  function popcount(v : std_logic_vector) return natural;
  function reverse(v : std_logic_vector) return std_logic_vector;
  function pad(s : string; w : natural; c : character := ' ') return string;
  function hex(n : natural; digits : positive) return string;
  function period_of(f : freq_t) return time;
  type kv_t is record
    key : natural;
    name : string(1 to 6);
  end record;
  type kv_array is array (natural range <>) of kv_t;
  procedure sort(v : inout kv_array);
  function join(v : kv_array; sep : string) return string;
  attribute role : string;
end package;

package body util_pkg is
  constant VERSION : string := "1.4.2";

  function clog2(n : positive) return natural is
  begin
    if n <= 1 then
      return 0;
    end if;
    return 1 + clog2((n + 1) / 2);
  end function;

  function popcount(v : std_logic_vector) return natural is
    variable c : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then c := c + 1; end if;
    end loop;
    return c;
  end function;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

  function pad(s : string; w : natural; c : character := ' ') return string is
  begin
    if s'length >= w then
      return s;
    end if;
    return (1 to w - s'length => c) & s;
  end function;

  function hex(n : natural; digits : positive) return string is
    constant H : string(1 to 16) := "0123456789ABCDEF";
    variable r : string(1 to digits);
    variable x : natural := n;
  begin
    for i in digits downto 1 loop
      r(i) := H(x mod 16 + 1);
      x := x / 16;
    end loop;
    return r;
  end function;

  function period_of(f : freq_t) return time is
  begin
    return 1 sec / (f / 1 Hz);
  end function;

  procedure sort(v : inout kv_array) is
    procedure qs(lo, hi : integer) is
      variable p : natural;
      variable i : integer;
      variable t : kv_t;
    begin
      if lo >= hi then
        return;
      end if;
      p := v(hi).key;
      i := lo;
      for j in lo to hi - 1 loop
        if v(j).key < p then
          t := v(i); v(i) := v(j); v(j) := t;
          i := i + 1;
        end if;
      end loop;
      t := v(i); v(i) := v(hi); v(hi) := t;
      qs(lo, i - 1);
      qs(i + 1, hi);
    end procedure;
  begin
    qs(v'low, v'high);
  end procedure;

  function join(v : kv_array; sep : string) return string is
  begin
    if v'length = 0 then
      return "";
    elsif v'length = 1 then
      return v(v'low).name & "=" & integer'image(v(v'low).key);
    end if;
    return v(v'low).name & "=" & integer'image(v(v'low).key) & sep & join(v(v'low + 1 to v'high), sep);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.util_pkg.all;

entity tb is
  generic (CLK_FREQ : freq_t := 125 MHz);
end entity;

architecture test of tb is
  constant DEPTHS : kv_array := ((1000, "thous "), (1, "one   "), (17, "sevtn "), (256, "twofsx"), (2, "two   "));
  signal clk : std_logic := '0';
  signal data : std_logic_vector(11 downto 0) := x"A5C";
  attribute role of data : signal is "payload";
  attribute role of clk : signal is "clock";
  signal ticks : natural := 0;
begin
  clk <= not clk after period_of(CLK_FREQ) / 2 when ticks < 10;
  process (clk)
  begin
    if rising_edge(clk) then
      ticks <= ticks + 1;
    end if;
  end process;

  process
    variable v : kv_array(0 to DEPTHS'length - 1) := DEPTHS;
    variable f : freq_t := 3 kHz + 250 Hz;
  begin
    report "util " & VERSION & " period " & time'image(period_of(CLK_FREQ)) & " f " & freq_t'image(f)
      & " in kHz " & integer'image(f / 1 kHz) & " pos " & integer'image(freq_t'pos(2 MHz));
    for i in DEPTHS'range loop
      report pad(integer'image(DEPTHS(i).key), 6) & " -> clog2 " & integer'image(clog2(DEPTHS(i).key))
        & " hex " & hex(DEPTHS(i).key, 4);
    end loop;
    sort(v);
    report "sorted: " & join(v, ", ");
    report "data " & to_string(data) & " rev " & to_string(reverse(data)) & " pop " & integer'image(popcount(data))
      & " role " & data'role & "/" & clk'role & " name " & data'simple_name & " path " & data'path_name;
    report pad("x", 5, '.') & "|" & pad("toolong", 3) & "|";
    wait until ticks = 10;
    report "ticks at " & time'image(now);
    wait;
  end process;
end architecture;
