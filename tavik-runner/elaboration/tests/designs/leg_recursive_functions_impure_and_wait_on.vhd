library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end entity;

architecture sim of tb is
  signal x, y : integer := 0;
  signal sum_seen : integer := 0;

  function log2_ceil(n : positive) return natural is
  begin
    if n <= 1 then
      return 0;
    end if;
    return 1 + log2_ceil((n + 1) / 2);
  end function;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;

  impure function snapshot return string is
  begin
    return "x=" & integer'image(x) & " y=" & integer'image(y);
  end function;

  constant depth_bits : natural := log2_ceil(600);
  type mem_t is array (natural range <>) of std_logic_vector(7 downto 0);
  signal small_mem : mem_t(0 to 2 ** log2_ceil(5) - 1);
begin
  adder : process
  begin
    sum_seen <= x + y;
    wait on x, y;
  end process;

  process
    variable v : std_logic_vector(7 downto 0) := "11010010";
  begin
    report "log2_ceil 1 2 3 4 5 600 1024 1025: " & integer'image(log2_ceil(1)) & " " & integer'image(log2_ceil(2))
      & " " & integer'image(log2_ceil(3)) & " " & integer'image(log2_ceil(4)) & " " & integer'image(log2_ceil(5))
      & " " & integer'image(depth_bits) & " " & integer'image(log2_ceil(1024)) & " " & integer'image(log2_ceil(1025));
    report "small_mem length " & integer'image(small_mem'length);
    report "reverse " & to_string(reverse(v)) & " reverse range left " & integer'image(reverse(v)'left);
    x <= 5;
    wait for 1 ns;
    y <= 7;
    wait for 1 ns;
    report snapshot & " sum " & integer'image(sum_seen);
    x <= 10;
    y <= 20;
    wait for 1 ns;
    report snapshot & " sum " & integer'image(sum_seen);
    wait;
  end process;
end architecture;
