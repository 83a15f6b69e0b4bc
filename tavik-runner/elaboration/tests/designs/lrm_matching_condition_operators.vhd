library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal en : std_ulogic := 'H';
begin
  process
    variable a : std_ulogic_vector(3 downto 0) := "10-1";
    variable b : std_ulogic_vector(3 downto 0) := "1001";
    variable c : std_ulogic;
    variable n : natural := 0;
    type sl_table is array (std_ulogic) of character;
    variable line : string(1 to 9);
  begin
    -- ?= on scalars follows the matching table
    assert ('1' ?= 'H') = '1' and ('0' ?= 'L') = '1' and (std_ulogic'('1') ?= '0') = '0';
    assert ('-' ?= '0') = '1' and ('X' ?= '1') = 'X' and ('U' ?= '-') = '1';
    assert ('Z' ?= '1') = 'X' and ('W' ?= 'L') = 'X';
    assert ('1' ?/= 'H') = '0' and ('X' ?/= '0') = 'X';
    for i in std_ulogic loop
      line(std_ulogic'pos(i) + 1) := to_string(i ?= '1')(1);
    end loop;
    report "row ?= '1': " & line;
    -- ordering on std_ulogic
    assert (std_ulogic'('0') ?< '1') = '1' and (std_ulogic'('1') ?< '0') = '0' and ('L' ?<= 'H') = '1';
    assert ('1' ?> 'L') = '1' and ('H' ?>= '1') = '1' and ('X' ?< '1') = 'X';
    -- vectors
    assert (a ?= b) = '1' report "vector match with dont care";
    assert (a ?/= b) = '0';
    assert (b ?= "1000") = '0';
    assert ("1X01" ?= b) = 'X';
    assert (std_ulogic_vector'("0X00") ?= "1000") = '0' report "a 0 decides";
    -- condition operator
    if en then
      n := n + 1;
    end if;
    if ?? (a ?= b) then
      n := n + 1;
    end if;
    if not ('0' ?= 'L') then
      n := 100;
    end if;
    c := 'X';
    assert not (?? c) and (?? 'H') and not (?? 'L');
    assert (?? std_ulogic'('1')) and not (?? 'Z');
    if (?? en) and b(0) = '1' then
      n := n + 1;
    end if;
    while ?? (b(3) ?/= '0') loop
      b := b srl 1;
      n := n + 1;
    end loop;
    assert n = 4 report "n = " & integer'image(n);
    -- bit matching
    assert (bit'('1') ?= '1') = '1' and (bit_vector'("10") ?/= "10") = '0' and (bit'('0') ?< '1') = '1';
    report "matching " & to_string(a ?= b) & to_string("1X01" ?= b) & to_string('1' ?> 'Z') & " n=" & integer'image(n);
    wait for 1 ns;
    en <= 'L';
    wait for 0 ns;
    assert not en;
    report "done";
    wait;
  end process;
end architecture sim;
