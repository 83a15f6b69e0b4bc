-- A DUT with unconstrained ports of an array of unconstrained vectors (a word mux whose widths come from
-- its actuals), a two-dimensional matrix reference model with 'range(2) and 'length(2), and a physical
-- type of the bench's own with its images and 'value.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package mux_pkg is
  type word_array is array (natural range <>) of std_ulogic_vector;
  type matrix_t is array (natural range <>, natural range <>) of integer;
  type distance is range 0 to 1_000_000_000
    units
      um;
      mm = 1000 um;
      cm = 10 mm;
      m = 100 cm;
    end units;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mux_pkg.all;

entity word_mux is
  port (inputs : in word_array; sel : in natural; y : out std_ulogic_vector; width : out natural);
end entity;

architecture rtl of word_mux is
begin
  y <= inputs(sel) when sel <= inputs'high else (y'range => 'X');
  width <= inputs'element'length;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.mux_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal words : word_array(0 to 4)(5 downto 0);
  signal sel : natural := 0;
  signal y : std_ulogic_vector(5 downto 0);
  signal width : natural;

  function multiply(a, b : matrix_t) return matrix_t is
    variable r : matrix_t(a'range(1), b'range(2)) := (others => (others => 0));
  begin
    assert a'length(2) = b'length(1) report "inner dimensions differ" severity failure;
    for i in a'range(1) loop
      for j in b'range(2) loop
        for k in a'range(2) loop
          r(i, j) := r(i, j) + a(i, k) * b(k - a'low(2) + b'low(1), j);
        end loop;
      end loop;
    end loop;
    return r;
  end function;

  function image(m : matrix_t) return string is
    variable text : string(1 to 200);
    variable len : natural := 0;
    procedure add(s : string) is
    begin
      text(len + 1 to len + s'length) := s;
      len := len + s'length;
    end procedure;
  begin
    for i in m'range(1) loop
      add("(");
      for j in m'range(2) loop
        add(integer'image(m(i, j)));
        if j /= m'high(2) then
          add(" ");
        end if;
      end loop;
      add(")");
    end loop;
    return text(1 to len);
  end function;
begin
  dut : entity work.word_mux port map (inputs => words, sel => sel, y => y, width => width);

  process
    constant a : matrix_t(1 to 2, 0 to 2) := ((1, 2, 3), (4, 5, 6));
    constant b : matrix_t(0 to 2, 5 to 6) := ((7, 8), (9, 10), (11, 12));
    variable p : matrix_t(1 to 2, 5 to 6);
    variable d : distance;
    variable errors : natural := 0;
  begin
    for i in words'range loop
      words(i) <= std_ulogic_vector(to_unsigned(i * 13, 6));
    end loop;
    for i in 0 to 5 loop
      sel <= i;
      wait for 1 ns;
      if i <= 4 and y /= std_ulogic_vector(to_unsigned(i * 13, 6)) then
        errors := errors + 1;
      end if;
      if i = 5 then
        report "out of range select gives " & to_string(y);
      end if;
    end loop;
    report "mux width " & integer'image(width) & ", errors " & integer'image(errors) & ", words element " &
      integer'image(words'element'length);

    p := multiply(a, b);
    report "product " & image(p) & " ranges " & integer'image(p'left(1)) & " to " & integer'image(p'right(1)) &
      ", " & integer'image(p'left(2)) & " to " & integer'image(p'right(2)) & ", transposed length " &
      integer'image(b'length(2));

    d := 1 m + 25 cm + 3 mm;
    report "distance " & distance'image(d) & " = " & integer'image(d / 1 mm) & " mm, value " &
      distance'image(distance'value("12 cm")) & ", in cm " & integer'image(distance'pos(d) / 10000) &
      ", high " & distance'image(distance'high) & ", 2.5 m = " & distance'image(2.5 * 1 m);
    wait;
  end process;
end architecture;
