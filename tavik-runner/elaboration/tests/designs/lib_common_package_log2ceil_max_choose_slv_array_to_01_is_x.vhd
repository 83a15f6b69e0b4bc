-- A common utility package as open-source VHDL-2008 libraries write one, with its users.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package common_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  type int_array is array (natural range <>) of integer;
  subtype slv32_array is slv_array(open)(31 downto 0);

  function log2ceil(n : natural) return natural;
  function max(a, b : integer) return integer;
  function max(v : int_array) return integer;
  function choose(c : boolean; a, b : integer) return integer;
  function choose(c : boolean; a, b : std_logic_vector) return std_logic_vector;
  function choose(c : boolean; a, b : string) return string;
  function to_slv(v : slv_array) return std_logic_vector;
  function or_reduce(v : std_logic_vector) return std_logic;
  function count_ones(v : std_logic_vector) return natural;
end package;

package body common_pkg is
  function log2ceil(n : natural) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;

  function max(a, b : integer) return integer is
  begin
    if a > b then
      return a;
    end if;
    return b;
  end function;

  function max(v : int_array) return integer is
    variable r : integer := integer'low;
  begin
    for i in v'range loop
      r := max(r, v(i));
    end loop;
    return r;
  end function;

  function choose(c : boolean; a, b : integer) return integer is
  begin
    if c then
      return a;
    end if;
    return b;
  end function;

  function choose(c : boolean; a, b : std_logic_vector) return std_logic_vector is
  begin
    if c then
      return a;
    end if;
    return b;
  end function;

  function choose(c : boolean; a, b : string) return string is
  begin
    if c then
      return a;
    end if;
    return b;
  end function;

  function to_slv(v : slv_array) return std_logic_vector is
    constant w : natural := v(v'low)'length;
    variable r : std_logic_vector(v'length * w - 1 downto 0);
    variable k : natural := 0;
  begin
    for i in v'reverse_range loop
      r(k * w + w - 1 downto k * w) := v(i);
      k := k + 1;
    end loop;
    return r;
  end function;

  function or_reduce(v : std_logic_vector) return std_logic is
    variable r : std_logic := '0';
  begin
    for i in v'range loop
      r := r or v(i);
    end loop;
    return r;
  end function;

  function count_ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      n := n + 1 when v(i) = '1' else n;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.common_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant DEPTHS : int_array := (5, 17, 3, 64, 1);
  signal s : slv_array(0 to 3)(7 downto 0) := (others => (others => '0'));
  signal w : slv32_array(1 downto 0) := (x"DEADBEEF", x"01234567");
  signal flat : std_logic_vector(31 downto 0);
begin
  flat <= to_slv(s);

  process
    variable v : s'subtype;
    variable e : s'element;
    variable n : natural;
  begin
    report "log2ceil: " & integer'image(log2ceil(1)) & " " & integer'image(log2ceil(2)) & " " &
      integer'image(log2ceil(5)) & " " & integer'image(log2ceil(64)) & " " & integer'image(log2ceil(65));
    report "max: " & integer'image(max(DEPTHS)) & " " & integer'image(max(-3, -7));
    report "choose: " & integer'image(choose(true, 1, 2)) & " " & to_string(choose(false, "01", "10")) &
      " " & choose(DEPTHS'length > 4, "long", "short");
    report "s'length = " & integer'image(s'length) & " element'length = " & integer'image(s'element'length) &
      " v'left = " & integer'image(v'left) & " e'left = " & integer'image(e'left);
    report "w'element'high = " & integer'image(w'element'high) & " w(1) = " & to_hstring(w(1));
    for i in s'range loop
      s(i) <= std_logic_vector(to_unsigned(16 * i + 3, 8));
    end loop;
    wait for 1 ns;
    report "flat = " & to_hstring(flat);
    v := s;
    v(2) := (others => 'X');
    e := v(2);
    report "is_x(e) = " & boolean'image(is_x(e)) & " to_01 = " & to_string(to_01(unsigned(e))) &
      " or_reduce = " & std_logic'image(or_reduce(v(1)));
    n := count_ones(flat);
    report "ones = " & integer'image(n);
    wait;
  end process;
end architecture;
