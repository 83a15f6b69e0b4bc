library ieee;
use ieee.std_logic_1164.all;

entity lane_picker is
  generic (WEIGHTS : integer_vector);
  port (sel : in natural range WEIGHTS'range; rsel : in natural range WEIGHTS'reverse_range;
        weight : out integer; idx : out natural range WEIGHTS'range);
end entity;

architecture rtl of lane_picker is
  subtype lane_t is natural range WEIGHTS'range;
  signal last : lane_t := lane_t'high;
begin
  process (sel, rsel)
    subtype back_t is integer range WEIGHTS'reverse_range;
    variable b : back_t := back_t'left;
  begin
    b := rsel;
    weight <= WEIGHTS(sel) * 10 + WEIGHTS(b);
    idx <= sel;
    report "lane_t " & integer'image(lane_t'low) & " to " & integer'image(lane_t'high) & " back_t left "
      & integer'image(back_t'left);
  end process;
end architecture;

entity tb is
end entity;

architecture sim of tb is
  signal sel_a : natural range 0 to 3 := 2;
  signal sel_b : natural range 5 to 7 := 5;
  signal w_a, w_b : integer;
  signal i_a, i_b : natural;
begin
  a : entity work.lane_picker generic map (WEIGHTS => (1, 2, 3, 4))
    port map (sel => sel_a, rsel => 0, weight => w_a, idx => i_a);
  b : entity work.lane_picker generic map (WEIGHTS => (5 => 9, 6 => 8, 7 => 7))
    port map (sel => sel_b, rsel => 7, weight => w_b, idx => i_b);
  process
  begin
    wait for 1 ns;
    report "a " & integer'image(w_a) & " b " & integer'image(w_b) & " idx " & integer'image(i_a) & " "
      & integer'image(i_b);
    assert w_a = 31 and w_b = 97 severity failure;
    sel_b <= 6;
    wait for 1 ns;
    report "b " & integer'image(w_b) & " idx " & integer'image(i_b);
    wait;
  end process;
end architecture;
