library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type sl_list is array (natural range <>) of std_ulogic;
  constant vals : sl_list := ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');

  function row(op : string; a : std_ulogic) return string is
    variable s : string(1 to 9);
    variable r : std_ulogic;
  begin
    for j in vals'range loop
      if op = "?=" then
        r := a ?= vals(j);
      else
        r := a ?/= vals(j);
      end if;
      s(j + 1) := std_ulogic'image(r)(2);
    end loop;
    return s;
  end function;

  signal sel : std_logic_vector(3 downto 0) := "0000";
  signal hit : std_ulogic;
  signal en : std_ulogic := 'H';
begin
  hit <= sel ?= "1-0-";

  process
    variable u, v : unsigned(3 downto 0);
    variable b : boolean;
  begin
    for i in vals'range loop
      report "?=  " & std_ulogic'image(vals(i)) & " " & row("?=", vals(i));
    end loop;
    report "?/= 1 " & row("?/=", '1');
    u := "0110"; v := "0101";
    report "ordering " & std_ulogic'image(u ?< v) & std_ulogic'image(u ?<= v) & std_ulogic'image(u ?> v) & std_ulogic'image(u ?>= v);
    report "unsigned ?= " & std_ulogic'image(u ?= "0110") & std_ulogic'image(u ?= "01-0") & std_ulogic'image(u ?/= "0111");
    report "bit ?= " & bit'image(bit'('1') ?= '1') & " " & bit'image(bit'('0') ?< '1');
    v := "01L0";
    report "weak ?= " & std_ulogic'image(u ?= v) & " " & std_ulogic'image(std_logic_vector(u) ?= "0HL0");
    report "x ?= " & std_ulogic'image(std_logic_vector'("01X0") ?= "0110") & std_ulogic'image(std_logic_vector'("00X0") ?= "0110");
    -- condition operator
    b := ?? en;
    report "?? H " & boolean'image(b) & " ?? L " & boolean'image(?? std_ulogic'('L')) & " ?? X " & boolean'image(?? std_ulogic'('X'));
    if en then
      report "implicit ?? in if";
    end if;
    if sel ?= "0000" then
      report "implicit ?? of a matching result";
    end if;
    for i in 0 to 15 loop
      sel <= std_logic_vector(to_unsigned(i, 4));
      wait for 1 ns;
      if hit then
        report "hit for " & to_string(sel);
      end if;
    end loop;
    sel <= "1X00";
    wait for 1 ns;
    report "hit with X: " & std_ulogic'image(hit);
    assert (sel ?= "1X00") = 'X' report "X must propagate" severity error;
    wait until en for 1 ns;
    report "wait until ?? en ended at " & time'image(now);
    wait;
  end process;
end architecture;
