-- null arrays and concatenation bounds
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  type rec is record n : integer; end record;
  type rec_list is array (natural range <>) of rec;
  type down_list is array (integer range <>) of rec;
  subtype idx is integer range 10 downto 0;
  type rlist is array (idx range <>) of character;
  procedure show(name : string; l : rec_list) is
  begin
    report name & " length " & integer'image(l'length) & " left " & integer'image(l'left) & " right " & integer'image(l'right) & " asc " & boolean'image(l'ascending);
  end procedure;
  procedure show2(name : string; l : rlist) is
  begin
    report name & " length " & integer'image(l'length) & " left " & integer'image(l'left) & " right " & integer'image(l'right) & " asc " & boolean'image(l'ascending);
  end procedure;
begin
  process
    constant empty : rec_list(5 to 4) := (others => (n => 0));
    constant one : rec := (n => 1);
    variable l : rec_list(0 to 2);
    constant r0 : rlist(3 downto 2) := "ab";
    constant rnull : rlist(3 downto 4) := "";
  begin
    show("empty&one", empty & one);
    show("one&empty", one & empty);
    show("one&one", one & one);
    show("empty&empty", empty & empty);
    l := one & one & one;
    show("l", l);
    show("l(1 to 2)&empty", l(1 to 2) & empty);
    show("empty&l(1 to 2)", empty & l(1 to 2));
    show2("r0&'c'", r0 & 'c');
    show2("rnull&'c'", rnull & 'c');
    show2("'c'&'d'", 'c' & 'd');
    show2("rnull&rnull", rnull & rnull);
    report "r=" & string(r0 & 'c');
    wait;
  end process;
end architecture;
