-- A lane reducer and a compare-exchange sorting network built from VHDL-2008 generic subprograms:
-- a generic fold function whose operator defaults with is <> is instantiated for integers, strings,
-- vectors and a saturating add; a generic compare-exchange procedure is instantiated per element
-- type; 'subtype and 'element declare the working variables.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fold_pkg is
  function fold generic (type T; function "+"(a, b : T) return T is <>)
    parameter (x, y, z, w : T) return T;
  procedure compare_exchange generic (type T; function "<"(a, b : T) return boolean is <>)
    parameter (variable a, b : inout T; variable swapped : inout natural);
end package fold_pkg;

package body fold_pkg is
  function fold generic (type T; function "+"(a, b : T) return T is <>)
    parameter (x, y, z, w : T) return T is
  begin
    -- a balanced tree, as the hardware adds the lanes
    return (x + y) + (z + w);
  end function fold;

  procedure compare_exchange generic (type T; function "<"(a, b : T) return boolean is <>)
    parameter (variable a, b : inout T; variable swapped : inout natural) is
    variable tmp : T;
  begin
    if b < a then
      tmp := a;
      a := b;
      b := tmp;
      swapped := swapped + 1;
    end if;
  end procedure compare_exchange;
end package body fold_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fold_pkg.all;

entity lane_reducer is
  port (
    clk : in std_logic;
    lanes : in std_logic_vector(31 downto 0);
    sum : out unsigned(7 downto 0);
    saturated : out unsigned(7 downto 0)
  );
end entity lane_reducer;

architecture rtl of lane_reducer is
  function "+"(a, b : std_logic_vector) return std_logic_vector is
  begin
    return std_logic_vector(unsigned(a) + unsigned(b));
  end function;
  function sat_add(a, b : unsigned) return unsigned is
    constant S : unsigned(a'length downto 0) := resize(a, a'length + 1) + b;
  begin
    if S(S'high) = '1' then
      return (a'range => '1');
    end if;
    return S(a'length - 1 downto 0);
  end function;
  function wrap4 is new fold generic map (T => std_logic_vector);
  function sat4 is new fold generic map (T => unsigned, "+" => sat_add);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      sum <= unsigned(wrap4(lanes(31 downto 24), lanes(23 downto 16), lanes(15 downto 8), lanes(7 downto 0)));
      saturated <= sat4(unsigned(lanes(31 downto 24)), unsigned(lanes(23 downto 16)), unsigned(lanes(15 downto 8)),
                        unsigned(lanes(7 downto 0)));
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fold_pkg.all;

entity tb is
end entity tb;

architecture bench of tb is
  type level_t is (OFF, LOW, MID, HIGH);
  function sum4 is new fold generic map (T => integer);
  function cat4 is new fold generic map (T => string, "+" => "&");
  function max4 is new fold generic map (T => level_t, "+" => maximum);
  procedure cx_int is new compare_exchange generic map (T => integer);
  procedure cx_slv is new compare_exchange generic map (T => std_logic_vector(7 downto 0));
  procedure cx_str is new compare_exchange generic map (T => string(1 to 3));
  signal clk : std_logic := '0';
  signal lanes : std_logic_vector(31 downto 0) := (others => '0');
  signal sum, saturated : unsigned(7 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.lane_reducer port map (clk, lanes, sum, saturated);

  process
    type int_array is array (0 to 3) of integer;
    type slv_array is array (0 to 3) of std_logic_vector(7 downto 0);
    variable a : int_array := (40, -7, 13, 0);
    variable b : slv_array := (x"7F", x"80", x"01", x"FE");
    variable names : string(1 to 12) := "tomannedxbob";
    variable first, second : names(1 to 3)'subtype;
    variable swaps : natural := 0;
    variable bit0 : lanes'element;
    procedure network4(variable v : inout int_array) is
    begin
      cx_int(v(0), v(1), swaps);
      cx_int(v(2), v(3), swaps);
      cx_int(v(0), v(2), swaps);
      cx_int(v(1), v(3), swaps);
      cx_int(v(1), v(2), swaps);
    end procedure;
  begin
    report "sum4 " & integer'image(sum4(1, 20, 300, 4000)) & ", cat4 " & cat4("ab", "", "cde", "f") & ", max4 "
      & level_t'image(max4(LOW, HIGH, OFF, MID));
    network4(a);
    report "sorted ints " & integer'image(a(0)) & " " & integer'image(a(1)) & " " & integer'image(a(2)) & " "
      & integer'image(a(3)) & " after " & integer'image(swaps) & " swaps";
    swaps := 0;
    cx_slv(b(0), b(1), swaps);
    cx_slv(b(2), b(3), swaps);
    cx_slv(b(0), b(2), swaps);
    cx_slv(b(1), b(3), swaps);
    cx_slv(b(1), b(2), swaps);
    report "sorted vectors (as std_logic_vector order) " & to_hstring(b(0)) & " " & to_hstring(b(1)) & " "
      & to_hstring(b(2)) & " " & to_hstring(b(3)) & " after " & integer'image(swaps) & " swaps";
    first := names(1 to 3);
    second := names(7 to 9);
    swaps := 0;
    cx_str(first, second, swaps);
    report "strings " & first & " " & second & ", swapped " & integer'image(swaps) & ", working length "
      & integer'image(first'length);

    for i in 0 to 5 loop
      wait until falling_edge(clk);
      lanes <= std_logic_vector(to_unsigned(16#10204080# + i * 16#0F3F5F7F#, 32));
      bit0 := lanes(0);
      wait until rising_edge(clk);
      wait for 1 ns;
      report "lanes " & to_hstring(lanes) & ": wrapping sum " & to_hstring(sum) & ", saturating " & to_hstring(saturated)
        & ", previous bit 0 " & std_logic'image(bit0);
    end loop;
    running <= false;
    wait;
  end process;
end architecture bench;
