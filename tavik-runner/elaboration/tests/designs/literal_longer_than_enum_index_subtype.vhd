-- String literals and positional aggregates of arrays indexed by an enumeration and by an integer subtype:
-- those that fill the index subtype take its bounds; one with more elements than the index subtype holds
-- fails the subtype check of its right bound where it is evaluated.
entity tb is
end entity tb;

architecture sim of tb is
  type color is (red, green, blue);
  type cvec is array (color range <>) of bit;
  type ivec is array (color range <>) of integer;
  subtype neg is integer range -10 to -1;
  type nvec is array (neg range <>) of bit;

  procedure show_long is
    constant long : cvec := "1011";
  begin
    report "long ends at " & color'image(long'right);
  end procedure show_long;
begin
  process
    constant full : cvec := "101";
    constant agg : ivec := (7, 8, 9);
    constant tail : nvec := "1111111111";
  begin
    report "full " & color'image(full'left) & " to " & color'image(full'right) & " " & to_string(full);
    report "agg ends at " & color'image(agg'right) & " with " & integer'image(agg(blue));
    report "tail " & integer'image(tail'left) & " to " & integer'image(tail'right);
    wait for 1 ns;
    show_long;
    report "not reached";
    wait;
  end process;
end architecture sim;
