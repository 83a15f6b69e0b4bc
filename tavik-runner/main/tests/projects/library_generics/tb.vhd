library kinds;
use kinds.types.all;

entity tb is
  generic (
    mode : mode_t := fast;
    f : freq_t := 10 mhz;
    s : small_t := 0;
    tag : tag_t := "abc";
    bits : bits_t := "01"
  );
end entity tb;

architecture sim of tb is
begin
  process
  begin
    report "mode=" & mode_t'image(mode) & " f=" & freq_t'image(f) & " s=" & integer'image(s) & " tag=" &
      string(tag) & " bits=" & to_string(bits) & " length " & integer'image(bits'length);
    wait;
  end process;
end architecture sim;
