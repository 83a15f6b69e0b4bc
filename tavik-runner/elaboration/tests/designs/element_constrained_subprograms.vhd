library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package p is
  type slv_array is array (natural range <>) of std_logic_vector;
  subtype byte_array is slv_array(open)(7 downto 0);
  function reverse(a : slv_array) return slv_array;
  function width(a : byte_array) return natural;
end package;

package body p is
  function reverse(a : slv_array) return slv_array is
    variable r : slv_array(a'range)(a(a'left)'range);
  begin
    for i in a'range loop
      r(i) := a(a'right - (i - a'left));
    end loop;
    return r;
  end function;
  function width(a : byte_array) return natural is
  begin
    return a'length * a(a'left)'length;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity summer is
  generic (init : slv_array);
  port (
    words : in slv_array;
    bytes : in byte_array;
    total : out natural
  );
end entity;

architecture rtl of summer is
begin
  process (words, bytes)
    variable s : natural;
  begin
    s := 0;
    for i in words'range loop
      s := s + to_integer(unsigned(words(i)));
    end loop;
    for i in bytes'range loop
      s := s + to_integer(unsigned(bytes(i)));
    end loop;
    for i in init'range loop
      s := s + to_integer(unsigned(init(i)));
    end loop;
    total <= s;
  end process;
  process
  begin
    report "words " & integer'image(words'length) & "x" & integer'image(words(words'left)'length) &
      " bytes " & integer'image(bytes'length) & "x" & integer'image(bytes'element'length) &
      " init " & integer'image(init'length) & "x" & integer'image(init(init'left)'length);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity tb is
end entity;

architecture sim of tb is
  signal w : slv_array(1 to 2)(11 downto 0) := (x"001", x"010");
  signal b : byte_array(0 to 2) := (others => x"01");
  signal t : natural;
  constant k : slv_array(0 to 1)(3 downto 0) := ("0001", "0010");
begin
  u : entity work.summer
    generic map (init => k)
    port map (words => w, bytes => b, total => t);
  process
    variable x : byte_array(0 to 3);
    variable y : slv_array(0 to 3)(7 downto 0);
  begin
    wait for 1 ns;
    report "total " & integer'image(t);
    w(2) <= x"100";
    wait for 1 ns;
    report "total " & integer'image(t);
    for i in x'range loop
      x(i) := std_logic_vector(to_unsigned(i + 1, 8));
    end loop;
    y := reverse(x);
    report to_hstring(y(0)) & to_hstring(y(3)) & " " & integer'image(width(x)) & " " & integer'image(width(y(1 to 2)));
    y(1 to 2) := x(0 to 1);
    report to_hstring(y(1)) & to_hstring(y(2));
    wait;
  end process;
end architecture;
