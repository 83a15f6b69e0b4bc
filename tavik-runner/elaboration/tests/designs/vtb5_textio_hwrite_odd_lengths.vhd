-- hwrite and owrite of vectors whose lengths are not multiples of four or three (padded on the left
-- with zeros for std_logic_vector, sign-extended by to_hstring of signed), with metavalues, and the
-- read back through hread/oread of the same strings, checking the good flags.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
begin
  process
    variable l : line;
    variable v5 : std_logic_vector(4 downto 0) := "10110";
    variable v7 : std_logic_vector(6 downto 0) := "1010111";
    variable v1 : std_logic_vector(0 to 0) := "1";
    variable vx : std_logic_vector(5 downto 0) := "1X0110";
    variable vz : std_logic_vector(9 downto 0) := "ZZZZ101100";
    variable s5 : signed(4 downto 0) := "10110";
    variable rd8 : std_logic_vector(7 downto 0);
    variable rd6 : std_logic_vector(5 downto 0);
    variable good : boolean;
  begin
    hwrite(l, v5);
    write(l, ' ');
    hwrite(l, v7);
    write(l, ' ');
    hwrite(l, v1);
    write(l, ' ');
    hwrite(l, vx);
    write(l, ' ');
    hwrite(l, vz);
    writeline(output, l);
    owrite(l, v5);
    write(l, ' ');
    owrite(l, v7);
    write(l, ' ');
    owrite(l, vx);
    write(l, ' ');
    owrite(l, vz);
    writeline(output, l);
    report "to_hstring signed " & to_hstring(s5) & " unsigned " & to_hstring(unsigned(s5)) & " ostring " &
      to_ostring(s5) & " " & to_ostring(unsigned(s5));
    report "bit_vector hex " & to_hstring(bit_vector'("111111111")) & " oct " & to_ostring(bit_vector'("1111"));
    l := new string'("A5 3f 1_2 G0");
    hread(l, rd8, good);
    report "hread A5 " & to_string(rd8) & " " & boolean'image(good);
    hread(l, rd8, good);
    report "hread 3f " & to_string(rd8) & " " & boolean'image(good);
    hread(l, rd8, good);
    report "hread 1_2 " & to_string(rd8) & " " & boolean'image(good);
    hread(l, rd8, good);
    report "hread G0 good " & boolean'image(good);
    deallocate(l);
    l := new string'("52 77");
    oread(l, rd6, good);
    report "oread 52 " & to_string(rd6) & " " & boolean'image(good);
    oread(l, rd6, good);
    report "oread 77 " & to_string(rd6) & " " & boolean'image(good);
    deallocate(l);
    wait;
  end process;
end architecture;
