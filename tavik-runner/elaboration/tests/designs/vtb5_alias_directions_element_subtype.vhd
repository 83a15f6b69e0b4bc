-- Lane reordering through aliases: an alias of a descending vector with an ascending subtype, an
-- alias of a slice, of a record field, and of an element of an array of vectors; writes through each
-- alias and reads back the aliased object, with 'left/'right/'ascending of each view.
entity tb is
end entity;

architecture bench of tb is
  type lane_array is array (0 to 3) of bit_vector(7 downto 0);
  type ctrl_t is record
    mode : bit_vector(2 downto 0);
    lanes : lane_array;
  end record;
  signal word : bit_vector(15 downto 0) := x"1234";
  alias word_up : bit_vector(0 to 15) is word;
  alias low_byte : bit_vector(7 downto 0) is word(7 downto 0);
  alias low_up : bit_vector(1 to 8) is word(7 downto 0);
begin
  process
    variable ctrl : ctrl_t := ("101", (x"00", x"11", x"22", x"33"));
    alias mode : bit_vector(2 downto 0) is ctrl.mode;
    alias lane2 : bit_vector(7 downto 0) is ctrl.lanes(2);
    alias lane2_up : bit_vector(0 to 7) is ctrl.lanes(2);
    alias nib : bit_vector(3 downto 0) is ctrl.lanes(3)(7 downto 4);
  begin
    report "word_up(0) " & bit'image(word_up(0)) & " word_up(15) " & bit'image(word_up(15)) & " left " &
      integer'image(word_up'left) & " ascending " & boolean'image(word_up'ascending);
    report "low_up " & to_string(low_up) & " low_up(1) " & bit'image(low_up(1)) & " low_byte " & to_hstring(low_byte);
    word_up(0 to 3) <= "1111";
    low_up(8) <= '1';
    wait for 1 ns;
    report "word now " & to_hstring(word);
    mode(0) := '0';
    lane2_up(0) := '1';
    nib := x"C";
    lane2(0) := '1';
    report "mode " & to_string(ctrl.mode) & " lane2 " & to_hstring(ctrl.lanes(2)) & " lane3 " &
      to_hstring(ctrl.lanes(3)) & " lane2_up'right " & integer'image(lane2_up'right);
    report "element length " & integer'image(ctrl.lanes'element'length) & " lane2_up reversed " &
      to_string(lane2_up) & " vs " & to_string(lane2);
    wait;
  end process;
end architecture;
