LIBRARY IEEE; library ieee;
Use IEEE.Std_Logic_1164.ALL;
use ieee.numeric_std.all;
use std.textio.all;

/* a delimited comment -- with a nested line comment
   spanning lines */
ENTITY Tb IS
END ENTITY Tb;

architecture Sim of tb is
  signal \my signal\ : std_logic_vector(7 downto 0) := x"A5";
  signal \a\\b\ : integer := 16#FF_FF#;
  constant r1 : real := 2#1.1#E3;
  constant i8 : integer := 8#777#;
  constant big : integer := 1_000_000;
  constant rr : real := 3.141_592_6;
  constant e1 : integer := 1E3;
  constant b8 : std_logic_vector(7 downto 0) := 8x"F";
  constant s12 : std_logic_vector(11 downto 0) := 12sx"F0";
  constant d7 : std_logic_vector(6 downto 0) := 7d"99";
  constant bb : bit_vector(1 downto 0) := b"1_0";
  constant meta : std_logic_vector(3 downto 0) := x"-";
  constant u12 : unsigned(11 downto 0) := 12ux"F0";
  constant oc : std_logic_vector(5 downto 0) := o"7_5";
  constant q : character := ''';
  constant p : character := '(';
  type t_arr is array (0 to 3) of std_logic;
  constant za : t_arr := t_arr'(others => '0');
  signal s	: std_logic := '1';	-- a tab
begin
  P1 : process
    variable l : line;
  begin
    write(l, string'("sig=")); write(l, to_integer(unsigned(\my signal\)));
    write(l, string'(" ab=")); write(l, \a\\b\);
    write(l, string'(" r1=")); write(l, r1);
    write(l, string'(" i8=")); write(l, i8);
    write(l, string'(" big=")); write(l, big);
    write(l, string'(" e1=")); write(l, e1);
    writeline(output, l);
    write(l, to_string(b8) & " " & to_string(s12) & " " & to_string(d7) & " " & to_string(bb) & " " & to_string(meta) & " " & to_string(u12) & " " & to_string(oc));
    writeline(output, l);
    write(l, q & p & std_logic'image(za(2)) & character'('x'));
    writeline(output, l);
    assert std_logic'('1') = s report "s" severity error;
    WAIT;
  END PROCESS P1;
end architecture;
