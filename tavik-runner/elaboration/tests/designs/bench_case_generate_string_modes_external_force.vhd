-- A chain of stages whose string generic picks, by case generate, an adder, a multiplier or a block
-- that negates; the bench forces a stage's output and a block's internal signal through external
-- names into the generate indexes, then releases one and forces the chain's input.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity stage is
  generic (MODE : string := "add"; K : integer := 1);
  port (a : in integer; y : out integer := 0);
end entity stage;

architecture rtl of stage is
begin
  sel : case MODE generate
    when add_g : "add" =>
      y <= a + K;
    when mul_g : "mul" =>
      y <= a * K;
    when other_g : others =>
      b : block
        signal t : integer := 0;
      begin
        t <= -a;
        y <= t - K;
      end block;
  end generate;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  type modes_t is array (0 to 3) of string(1 to 3);
  constant MODES : modes_t := ("add", "mul", "neg", "mul");
  type ints_t is array (0 to 4) of integer;
  signal v : ints_t := (others => 0);
begin
  v(0) <= 3;
  chain : for i in 0 to 3 generate
    s : entity work.stage generic map (MODE => MODES(i), K => i + 2) port map (v(i), v(i + 1));
  end generate;

  process
  begin
    wait for 1 ns;
    report "v " & integer'image(v(1)) & " " & integer'image(v(2)) & " " & integer'image(v(3)) & " "
      & integer'image(v(4));
    <<signal .tb.chain(1).s.y : integer>> <= force 100;
    wait for 1 ns;
    report "forced v " & integer'image(v(1)) & " " & integer'image(v(2)) & " " & integer'image(v(3)) & " "
      & integer'image(v(4));
    <<signal .tb.chain(2).s.sel.b.t : integer>> <= force 7;
    wait for 1 ns;
    report "forced t " & integer'image(v(3)) & " " & integer'image(v(4));
    <<signal .tb.chain(1).s.y : integer>> <= release;
    v(0) <= force 10;
    wait for 1 ns;
    report "released v " & integer'image(v(1)) & " " & integer'image(v(2)) & " " & integer'image(v(3)) & " "
      & integer'image(v(4));
    wait;
  end process;
end architecture sim;
