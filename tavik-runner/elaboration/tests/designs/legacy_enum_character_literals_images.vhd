-- Enumerations that mix identifiers and character literals, as older
-- display and protocol models declare them: 'image and 'value of both
-- kinds, 'succ/'pred/'leftof across them, case statements over them, and
-- a seven-segment decoder table indexed by such a type.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture test of tb is
  type glyph is (blank, '0', '1', '2', '3', '-', 'E', err_mark);
  type segments_table is array (glyph) of std_logic_vector(6 downto 0);
  constant seg : segments_table := (
    blank => "0000000", '0' => "1111110", '1' => "0110000", '2' => "1101101",
    '3' => "1111001", '-' => "0000001", 'E' => "1001111", err_mark => "1001001");
  type token_kind is (ident, number, ';', '(', ')', eof);
  signal shown : glyph := blank;
  signal pattern : std_logic_vector(6 downto 0);

  function lit_count (v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
begin
  pattern <= seg(shown);

  process
    variable g : glyph;
    variable k : token_kind;
    variable text_line : string(1 to 7) := "1-3E20 ";
  begin
    for i in text_line'range loop
      case text_line(i) is
        when ' ' => g := blank;
        when '0' to '3' => g := glyph'value("'" & text_line(i) & "'");
        when '-' => g := '-';
        when 'E' => g := 'E';
        when others => g := err_mark;
      end case;
      shown <= g;
      wait for 1 ns;
      report "char " & text_line(i) & " -> " & glyph'image(shown) & " lights "
        & integer'image(lit_count(pattern)) & " segments " & to_string(pattern);
    end loop;
    report "after blank " & glyph'image(glyph'succ(blank)) & ", before 'E' " & glyph'image(glyph'pred('E'))
      & ", left of err_mark " & glyph'image(glyph'leftof(err_mark))
      & ", pos of '-' " & integer'image(glyph'pos('-'));
    k := token_kind'value(" ';' ");
    report "token " & token_kind'image(k) & " then " & token_kind'image(token_kind'succ(k))
      & ", value of EOF " & token_kind'image(token_kind'value("EOF"))
      & ", high " & token_kind'image(token_kind'high);
    wait;
  end process;
end test;
