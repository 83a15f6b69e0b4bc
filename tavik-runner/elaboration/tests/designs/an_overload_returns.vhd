-- Functions overloaded by result type, a function with a default parameter called and indexed, enumeration
-- literals of two packages, physical and real arithmetic, and aliases of slices and record elements.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package p1 is
  type mode_a is (idle, busy, done);
  type cfg_t is record
    level : natural;
    name : string(1 to 4);
  end record;
  function get_cfg return cfg_t;
  function convert(x : integer) return unsigned;
  function convert(x : integer) return signed;
  function table(n : natural := 2) return integer_vector;
end package;
package body p1 is
  function get_cfg return cfg_t is
  begin
    return (7, "abcd");
  end function;
  function convert(x : integer) return unsigned is
  begin
    return to_unsigned(x, 8);
  end function;
  function convert(x : integer) return signed is
  begin
    return to_signed(x, 8);
  end function;
  function table(n : natural := 2) return integer_vector is
    variable r : integer_vector(0 to n) := (others => 0);
  begin
    for i in r'range loop
      r(i) := i * 10;
    end loop;
    return r;
  end function;
end package body;

package p2 is
  type mode_b is (idle, run);
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.p1.all;
use work.p2.all;

entity tb is
  generic (N : positive := 5);
end entity;

architecture sim of tb is
  constant PERIOD : time := 10 ns;
  signal word : std_logic_vector(15 downto 0) := x"BEEF";
  alias hi_byte : std_logic_vector(7 downto 0) is word(15 downto 8);
  signal cfg : cfg_t := get_cfg;
  alias cfg_name is cfg.name;
  procedure split(v : in std_logic_vector; hi, lo : out std_logic_vector) is
    alias vv : std_logic_vector(v'length - 1 downto 0) is v;
  begin
    hi := vv(vv'high downto vv'high - hi'length + 1);
    lo := vv(lo'length - 1 downto 0);
  end procedure;
begin
  process
    variable u : unsigned(7 downto 0);
    variable s : signed(7 downto 0);
    variable ma : mode_a := idle;
    variable mb : mode_b := idle;
    variable t : time;
    variable r : real;
    variable h, l : std_logic_vector(7 downto 0);
    variable k : integer;
  begin
    u := convert(200);
    s := convert(-3);
    report "convert " & to_string(u) & " " & to_string(s);
    report "cfg " & integer'image(get_cfg.level) & " " & get_cfg.name & " " & cfg_name & " " & to_hstring(hi_byte);
    report "table " & integer'image(table(2)) & " " & integer'image(table(4)(4));
    report "modes " & mode_a'image(ma) & " " & mode_b'image(mb) & " " & mode_a'image(mode_a'(done));
    t := 1.5 * PERIOD + PERIOD / 4 + 2 * PERIOD;
    r := real(N) * 2.0 ** (-1) + real(2 ** N) + sqrt(real(N * N));
    report "time " & time'image(t) & " ns " & integer'image(t / 1 ns) & " real " & real'image(r) &
      " log " & real'image(floor(log2(real(2 ** N)))) & " ceil " & integer'image(integer(ceil(log2(real(N)))));
    split(word, h, l);
    split(v => x"1234", hi => h, lo => l);
    report "split " & to_hstring(h) & " " & to_hstring(l);
    k := to_integer(unsigned'(x"0F")) + to_integer(signed'("1111")) + u'length;
    report "k " & integer'image(k) & " " & integer'image(to_integer(u(3 downto 0) & "0")) & " " &
      to_string(resize(s, 12)) & " " & to_string(std_logic_vector(shift_left(u, 2))) & " " & to_string(u sll 1) &
      " " & integer'image(maximum(k, 3)) & " " & to_string(u > 100) & " " & to_string(s < 0);
    wait;
  end process;
end architecture;
