entity tb is
end entity tb;

architecture sim of tb is
  type digit is ('0', '1', '2', '3');
  type level is ('0', '1', 'Z');
  type digit_vec is array (natural range <>) of digit;
  type level_vec is array (natural range <>) of level;
  function show (d : digit) return string is
  begin
    return "digit" & digit'image(d);
  end function show;
  function show (l : level) return string is
  begin
    return "level" & level'image(l);
  end function show;
  function show (b : bit) return string is
  begin
    return "bit" & bit'image(b);
  end function show;
begin
  process
    variable dv : digit_vec(0 to 3) := "0123";
    variable lv : level_vec(1 to 3) := "Z10";
  begin
    report show('2') & " " & show('Z') & " " & show(digit'('1')) & " " & show(level'('1')) & " "
      & show(bit'('0'));
    report "dv " & digit'image(dv(2)) & " pos " & integer'image(digit'pos('3')) & " lv "
      & level'image(lv(1)) & " " & integer'image(level'pos(lv(2)));
    report "string compare " & boolean'image(dv(1 to 2) = "12") & " " & boolean'image(lv < "Z11")
      & " " & boolean'image(level_vec'("01") < level_vec'("0Z"));
    report "value " & digit'image(digit'value("'3'")) & " " & level'image(level'value(" 'Z' "))
      & " " & integer'image(character'pos(character'value("'z'")));
    case lv(1) is
      when '0' | '1' => report "case binary";
      when 'Z' => report "case high impedance";
    end case;
    wait;
  end process;
end architecture sim;
