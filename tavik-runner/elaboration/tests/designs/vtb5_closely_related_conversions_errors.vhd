-- Type conversions a bench relies on: between closely related array types with different index
-- types and directions (the result takes the target's index subtype), integer/real conversion with
-- rounding, numeric_std vector conversions, and finally an assignment of a vector of the wrong length
-- to a signal, which stops the run with an error.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type lane_t is (l0, l1, l2, l3);
  type by_lane is array (lane_t range <>) of integer;
  type sample_vec is array (natural range <>) of integer;
  type word_down is array (7 downto 0) of std_logic;
  signal target : std_logic_vector(7 downto 0);
begin
  process
    constant iv : integer_vector(3 to 6) := (10, 20, 30, 40);
    variable bl : by_lane(l0 to l3);
    constant converted : by_lane := by_lane(iv);
    variable sv : sample_vec(0 to 3);
    variable wd : word_down;
    variable wide : std_logic_vector(11 downto 0) := x"ABC";
  begin
    bl := by_lane(iv);
    report "by_lane " & integer'image(bl(l0)) & " " & integer'image(bl(l3)) & " left " & lane_t'image(bl'left) &
      " converted " & lane_t'image(converted'left) & " to " & to_string(converted'right);
    sv := sample_vec(bl);
    report "sample_vec(0) " & integer'image(sv(0)) & " sample_vec'range " & integer'image(sv'left) & " to " &
      integer'image(sv'right);
    wd := word_down(std_logic_vector'(x"A5"));
    report "word_down(7) " & std_logic'image(wd(7)) & " back " & to_hstring(std_logic_vector(wd));
    report "real->int " & integer'image(integer(2.5)) & " " & integer'image(integer(-0.5)) & " " &
      integer'image(integer(1.4999999)) & " int->real " & real'image(real(7) / 2.0);
    report "numeric " & to_hstring(unsigned(wide(7 downto 0))) & " " & integer'image(to_integer(signed(wide))) & " " &
      to_string(std_logic_vector(to_signed(-3, 6)));
    target <= wide(7 downto 0);
    wait for 1 ns;
    report "target " & to_hstring(target);
    target <= wide;
    wait for 1 ns;
    report "not reached";
    wait;
  end process;
end architecture;
