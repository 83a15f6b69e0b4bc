-- An N-by-M crossbar switch whose ports are arrays of std_logic_vector with
-- both the index range and the element width left open until instantiation
-- (VHDL-2008 unconstrained element arrays); widths and sizes come from the
-- actuals, and select codes are sized with a log2 function.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package xbar_pkg is
  type slv_array is array (natural range <>) of std_logic_vector;
  function clog2(n : positive) return natural;
end package;

package body xbar_pkg is
  function clog2(n : positive) return natural is
    variable r : natural := 0;
  begin
    while 2 ** r < n loop
      r := r + 1;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.xbar_pkg.all;

entity crossbar is
  port (
    inputs : in slv_array;
    sel : in slv_array;                 -- one input index per output
    outputs : out slv_array);
end entity;

architecture comb of crossbar is
begin
  assert sel'length = outputs'length report "one select per output" severity failure;
  assert sel'element'length >= clog2(inputs'length)
    report "select codes too narrow" severity failure;
  routes : for o in outputs'range generate
    constant LANE_ZERO : std_logic_vector(outputs'element'range) := (others => '0');
  begin
    outputs(o) <= inputs(to_integer(unsigned(sel(o))))
                    when to_integer(unsigned(sel(o))) >= inputs'low
                         and to_integer(unsigned(sel(o))) <= inputs'high
                  else LANE_ZERO;
  end generate;
  process
  begin
    report "crossbar " & integer'image(inputs'length) & "x" & integer'image(outputs'length)
      & " of " & integer'image(inputs'element'length) & "-bit lanes, select width "
      & integer'image(sel'element'length);
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.xbar_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal ins8 : slv_array(0 to 4)(7 downto 0);
  signal sel8 : slv_array(0 to 2)(2 downto 0) := (others => "111");
  signal outs8 : slv_array(0 to 2)(7 downto 0);
  signal ins12 : slv_array(1 to 2)(11 downto 0) := (x"ABC", x"123");
  signal sel12 : slv_array(0 to 3)(1 downto 0) := (others => "00");
  signal outs12 : slv_array(0 to 3)(11 downto 0);
begin
  x8 : entity work.crossbar port map (inputs => ins8, sel => sel8, outputs => outs8);
  x12 : entity work.crossbar port map (ins12, sel12, outs12);

  process
    variable line : string(1 to 3);
    variable misroutes : natural := 0;
  begin
    for i in ins8'range loop
      ins8(i) <= std_logic_vector(to_unsigned(16 * i + i, 8));
    end loop;
    for rot in 0 to 6 loop
      for o in sel8'range loop
        sel8(o) <= std_logic_vector(to_unsigned((o + rot) mod 8, 3));
      end loop;
      wait for 1 ns;
      for o in outs8'range loop
        if (o + rot) mod 8 <= 4 then
          if outs8(o) /= ins8((o + rot) mod 8) then
            misroutes := misroutes + 1;
          end if;
        elsif outs8(o) /= x"00" then
          misroutes := misroutes + 1;
        end if;
      end loop;
    end loop;
    report "8-bit crossbar misroutes " & integer'image(misroutes) & ", last outputs "
      & to_hstring(outs8(0)) & " " & to_hstring(outs8(1)) & " " & to_hstring(outs8(2));
    sel12 <= ("01", "10", "11", "00");
    wait for 1 ns;
    report "12-bit crossbar: " & to_hstring(outs12(0)) & " " & to_hstring(outs12(1)) & " "
      & to_hstring(outs12(2)) & " " & to_hstring(outs12(3));
    wait;
  end process;
end architecture;
