-- numeric_std with metavalues and the matching relations: arithmetic that meets 'X', 'U', 'Z', 'W' or
-- '-' gives all 'X', weak values count as strong ones, TO_01 with each map, and ?= ?/= ?< ?<= ?> ?>=
-- on unsigned and signed of mixed widths, with natural and integer operands and '-' wildcards.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture a of tb is
  type sl_list is array (natural range <>) of std_ulogic;
  constant metas : sl_list := ('U', 'X', 'Z', 'W', '-');
begin
  process
    variable u : unsigned(3 downto 0);
    variable s : signed(3 downto 0);
    variable line_text : string(1 to 5);
  begin
    for i in metas'range loop
      u := "01" & metas(i) & "1";
      s := signed(u);
      report "meta " & std_ulogic'image(metas(i)) & " " & to_string(u + 1) & " " & to_string(u - u)
        & " " & to_string(s * s) & " " & to_string(-s) & " " & to_string(abs s) & " "
        & to_string(u / 1) & " " & to_string(resize(u, 6)) & " " & to_string(resize(s, 6))
        & " " & to_string(shift_left(u, 1)) & " " & to_string(u sll 1);
    end loop;
    u := "LH0H";
    report "weak " & to_string(u + 1) & " " & to_string(to_01(u)) & " " & to_string(u * "11")
      & " " & to_string(signed(u) - 1);
    u := "1Z-X";
    report "to01 " & to_string(to_01(u)) & " " & to_string(to_01(u, '1')) & " "
      & to_string(to_01(u, 'X')) & " " & to_string(to_01(signed(u), 'L'));
    -- matching relations answer 'X' or 'U' where the plain ones cannot
    u := "0101";
    report "m1 " & to_string(u ?= 5) & to_string(u ?/= 5) & to_string(u ?< 6) & to_string(u ?<= 5)
      & to_string(u ?> 5) & to_string(u ?>= 6) & to_string(6 ?> u) & to_string(u ?= unsigned'("00101"));
    report "m2 " & to_string(u ?= "01-1") & to_string(u ?= "0-10") & to_string(u ?/= "01-1")
      & to_string(unsigned'("01X1") ?= "0101") & to_string(unsigned'("00X1") ?= "0101")
      & to_string(unsigned'("01U1") ?= "01X1") & to_string(unsigned'("LH0H") ?= "0101");
    s := "1101";
    report "m3 " & to_string(s ?= -3) & to_string(s ?< -2) & to_string(s ?< signed'("11110"))
      & to_string(s ?> -4) & to_string(s ?>= signed'("01")) & to_string(-4 ?<= s)
      & to_string(signed'("1X01") ?< 0) & to_string(signed'("HL") ?= "10");
    -- the results drive conditions through the condition operator
    if u ?= "0101" then
      line_text := "match";
    else
      line_text := "other";
    end if;
    report "cond " & line_text & " " & boolean'image(??(u ?> 4)) & " "
      & boolean'image(??(s ?<= -3));
    wait;
  end process;
end architecture;
