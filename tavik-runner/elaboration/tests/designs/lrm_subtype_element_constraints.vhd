library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  type word_array is array (natural range <>) of std_ulogic_vector;
  subtype byte_array is word_array(open)(7 downto 0);
  subtype four_bytes is byte_array(0 to 3);
  type packet is record
    header : std_ulogic_vector;
    payload : word_array;
    count : natural;
  end record;
  subtype small_packet is packet(header(3 downto 0), payload(0 to 1)(5 downto 0));
  type matrix is array (natural range <>, natural range <>) of integer;
  subtype m23 is matrix(1 to 2, 1 to 3);
  subtype digit is integer range 0 to 9;
  subtype letter is character range 'a' to 'z';
  type digit_vec is array (positive range <>) of digit;
  subtype resolved_bit is std_logic;

  function widths(w : word_array) return string is
  begin
    return integer'image(w'length) & "x" & integer'image(w'element'length);
  end function;
begin
  process
    variable fb : four_bytes;
    variable ba : byte_array(1 to 2) := (x"12", x"34");
    variable wa : word_array(0 to 2)(3 downto 0) := (others => "1010");
    variable sp : small_packet;
    variable pk : packet(header(1 to 2), payload(0 to 0)(0 to 2));
    variable m : m23 := (others => (others => 1));
    variable d : digit := 9;
    variable dv : digit_vec(1 to 3) := (1, 2, 3);
    variable l : letter := 'q';
    variable sum : integer := 0;
  begin
    assert fb'length = 4 and fb'element'length = 8 and fb(0)'left = 7;
    assert ba(2) = x"34" and ba'element'high = 7;
    assert wa(1) = "1010" and wa'element'length = 4;
    assert sp.header'length = 4 and sp.payload'length = 2 and sp.payload'element'length = 6;
    assert sp.payload(1)'left = 5 and sp.header'left = 3;
    sp.header := "1100";
    sp.payload := ("111000", "000111");
    sp.count := 2;
    assert sp.payload(1) = "000111" and sp.header(3) = '1';
    assert pk.header'left = 1 and pk.payload(0)'ascending and pk.payload(0)'length = 3;
    pk := (header => "01", payload => (0 => "101"), count => 1);
    assert pk.payload(0) = "101";
    assert m'length(1) = 2 and m'length(2) = 3;
    for i in m'range(1) loop
      for j in m'range(2) loop
        sum := sum + m(i, j) * i * j;
      end loop;
    end loop;
    assert sum = 18;
    assert digit'high = 9 and letter'low = 'a' and letter'pos(l) = character'pos('q');
    assert dv'element'high = 9 and dv(3) = d - 6;
    assert widths(wa) = "3x4" and widths(ba) = "2x8" and widths(sp.payload) = "2x6";
    report "constraints " & widths(fb) & " " & widths(pk.payload) & " " & to_string(sp.payload(0)) & " " & integer'image(sum) & " " & letter'image(letter'high);
    report "done";
    wait;
  end process;
end architecture sim;
