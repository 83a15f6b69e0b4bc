library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type slv_p is access std_logic_vector;
  type str_p is access string;
  type iv_p is access integer_vector;
begin
  process
    variable p : slv_p := new std_logic_vector(31 downto 0);
    variable q : slv_p;
    variable s : str_p := new string'("hello world");
    variable v : iv_p := new integer_vector(10 downto 5);
  begin
    p.all := x"DEADBEEF";
    report "p " & to_hstring(p.all) & " len " & integer'image(p'length) & " left " & integer'image(p'left) & " asc " & boolean'image(p'ascending);
    p(15 downto 8) := x"00";
    p.all(7 downto 0) := (others => '1');
    report "p " & to_hstring(p.all) & " slice " & to_hstring(p(31 downto 16)) & " bit " & std_logic'image(p(0));
    q := new std_logic_vector'(p(11 downto 4));
    report "q " & to_hstring(q.all) & " q'range " & integer'image(q'left) & " downto " & integer'image(q'right);
    s(1 to 5) := "HELLO";
    s.all(7) := 'W';
    report "s " & s.all & " sub " & s(7 to 11);
    for i in v'range loop v(i) := i * i; end loop;
    report "v " & integer'image(v(10)) & " " & integer'image(v.all(5)) & " len " & integer'image(v.all'length) & " high " & integer'image(v'high);
    v.all(8 downto 7) := (-1, -2);
    report "v(8) " & integer'image(v(8)) & " v(7) " & integer'image(v(7)) & " sum slice " & integer'image(v(8) + v(7));
    deallocate(q);
    q := p;
    q(31 downto 28) := "0000";
    report "shared p " & to_hstring(p.all);
    wait;
  end process;
end;
