-- Conversions of character arrays to STRING: an operand indexed from 1
-- or higher converts with its own bounds; one indexed from 0 has a bound
-- outside POSITIVE, which stops the run.
entity tb is
end entity;

architecture bench of tb is
  type char_line is array (natural range <>) of character;
  type digits is array (0 to 3) of character;
begin
  process
    variable tail : char_line(3 to 5) := "xyz";
    variable whole : char_line(1 to 4) := "RTL!";
    variable d : digits := "0123";
    constant s : string := string(tail);
  begin
    report "tail " & s & " left " & integer'image(s'left) & " right " & integer'image(s'right);
    report "whole " & string(whole);
    report "digits " & string(d);
    report "not reached";
    wait;
  end process;
end architecture;
