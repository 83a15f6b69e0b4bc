library kinds;
use kinds.types.all;

entity null_tb is
  generic (
    modes : modes_t := "1";
    text : text_t := "x"
  );
end entity null_tb;

architecture sim of null_tb is
begin
  process
  begin
    report "modes " & integer'image(modes'length) & " " & mode_t'image(modes'left) & " to " &
      mode_t'image(modes'right) & " text " & integer'image(text'length) & " " &
      boolean'image(text'right = integer'low);
    wait;
  end process;
end architecture sim;
