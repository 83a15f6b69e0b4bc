-- a random generator with overloaded impure functions and defaults, and a scoreboard generic package
-- instantiated with a record type and with integer
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
package h_rand_pkg is
  type int_array is array (natural range <>) of integer;
  type rand_t is protected
    procedure seed(s : integer);
    procedure seed(s1, s2 : positive);
    impure function rand_int(min, max : integer) return integer;
    impure function rand_int(max : integer := 100) return integer;
    impure function rand_int(min, max : integer; exclude : int_array) return integer;
    impure function rand_slv(len : positive; min : natural := 0) return std_logic_vector;
    impure function rand_unsigned(len : positive) return unsigned;
    impure function rand_real(min : real := 0.0; max : real := 1.0) return real;
    impure function rand_bool return boolean;
    impure function rand_time(min, max : time; unit : time := ns) return time;
  end protected;
end package;

package body h_rand_pkg is
  type rand_t is protected body
    variable s1_v : positive := 17;
    variable s2_v : positive := 39;
    procedure seed(s : integer) is
    begin
      s1_v := 1 + (abs s) mod 2147483562;
      s2_v := 7;
    end procedure;
    procedure seed(s1, s2 : positive) is
    begin
      s1_v := s1; s2_v := s2;
    end procedure;
    impure function rand_real(min : real := 0.0; max : real := 1.0) return real is
      variable r : real;
    begin
      uniform(s1_v, s2_v, r);
      return min + r * (max - min);
    end function;
    impure function rand_int(min, max : integer) return integer is
    begin
      return min + integer(floor(rand_real * real(max - min + 1)));
    end function;
    impure function rand_int(max : integer := 100) return integer is
    begin
      return rand_int(0, max);
    end function;
    impure function rand_int(min, max : integer; exclude : int_array) return integer is
      variable v : integer;
    begin
      loop
        v := rand_int(min, max);
        for i in exclude'range loop
          next when exclude(i) /= v;
          v := integer'low;
        end loop;
        exit when v /= integer'low;
      end loop;
      return v;
    end function;
    impure function rand_slv(len : positive; min : natural := 0) return std_logic_vector is
      variable r : std_logic_vector(len - 1 downto 0);
    begin
      for i in r'range loop
        r(i) := '1' when rand_bool else '0';
      end loop;
      return r;
    end function;
    impure function rand_unsigned(len : positive) return unsigned is
    begin
      return unsigned(rand_slv(len));
    end function;
    impure function rand_bool return boolean is
    begin
      return rand_real < 0.5;
    end function;
    impure function rand_time(min, max : time; unit : time := ns) return time is
    begin
      return rand_int(min / unit, max / unit) * unit;
    end function;
  end protected body;
end package body;

package h_scoreboard_pkg is
  generic (
    type item_t;
    function to_str(x : item_t) return string;
    function match(a, b : item_t) return boolean;
    max_items : positive := 16
  );
  type item_array_t is array (natural range <>) of item_t;
  type scoreboard_t is protected
    procedure push(x : item_t);
    procedure check(x : item_t);
    impure function pending return natural;
    impure function errors return natural;
    impure function peek(index : natural := 0) return item_t;
  end protected;
end package;

package body h_scoreboard_pkg is
  type scoreboard_t is protected body
    variable items : item_array_t(0 to max_items - 1);
    variable head, count, errs : natural := 0;
    procedure push(x : item_t) is
    begin
      assert count < max_items report "scoreboard full" severity failure;
      items((head + count) mod max_items) := x;
      count := count + 1;
    end procedure;
    procedure check(x : item_t) is
    begin
      if count = 0 then
        report "unexpected " & to_str(x) severity error;
        errs := errs + 1;
        return;
      end if;
      if not match(items(head), x) then
        report "mismatch: expected " & to_str(items(head)) & " got " & to_str(x) severity error;
        errs := errs + 1;
      end if;
      head := (head + 1) mod max_items;
      count := count - 1;
    end procedure;
    impure function pending return natural is begin return count; end function;
    impure function errors return natural is begin return errs; end function;
    impure function peek(index : natural := 0) return item_t is
    begin
      return items((head + index) mod max_items);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package h_types_pkg is
  type packet_t is record
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
    last : boolean;
  end record;
  function to_str(p : packet_t) return string;
  function same(a, b : packet_t) return boolean;
end package;

package body h_types_pkg is
  function to_str(p : packet_t) return string is
  begin
    return "(" & to_hstring(p.addr) & ", " & to_hstring(p.data) & ", " & boolean'image(p.last) & ")";
  end function;
  function same(a, b : packet_t) return boolean is
  begin
    return a = b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.h_types_pkg.all;
package h_packet_sb_pkg is new work.h_scoreboard_pkg
  generic map (item_t => packet_t, to_str => to_str, match => same, max_items => 8);

package h_int_sb_pkg is new work.h_scoreboard_pkg
  generic map (item_t => integer, to_str => to_string, match => "=");

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.h_rand_pkg.all;
use work.h_types_pkg.all;
entity h_verif_tb is
end entity;

architecture tb of h_verif_tb is
  shared variable rnd : rand_t;
  shared variable sb : work.h_packet_sb_pkg.scoreboard_t;
  shared variable isb : work.h_int_sb_pkg.scoreboard_t;
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns;
  stim : process
    variable p : packet_t;
    variable n : integer;
    variable t : time;
  begin
    rnd.seed(42);
    rnd.seed(1, 2);
    for i in 0 to 3 loop
      p := (addr => rnd.rand_unsigned(8), data => rnd.rand_slv(16), last => i = 3);
      sb.push(p);
      sb.check(p);
      n := rnd.rand_int;
      n := rnd.rand_int(10);
      n := rnd.rand_int(1, 6);
      n := rnd.rand_int(1, 6, (2, 3));
      n := rnd.rand_int(max => 5);
      isb.push(n);
      t := rnd.rand_time(1 ns, 10 ns);
      wait for t;
    end loop;
    isb.check(isb.peek);
    assert sb.pending = 0 and sb.errors = 0;
    report "real " & real'image(rnd.rand_real(max => 2.0)) & " pending " & integer'image(isb.pending - 3);
    std.env.finish;
  end process;
end architecture;
