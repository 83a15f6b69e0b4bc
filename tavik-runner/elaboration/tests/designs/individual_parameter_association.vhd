-- Subprogram parameters associated in parts: elements, slices and record fields of in, out and inout
-- formals, each part from its own actual.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type pair is record
    a : integer;
    b : std_logic_vector(3 downto 0);
  end record;
  procedure show(x : in std_logic_vector(1 downto 0); tag : string) is
  begin
    report tag & " x=" & to_string(x);
  end procedure;
  procedure split(x : in std_logic_vector(3 downto 0); hi, lo : out std_logic_vector(1 downto 0)) is
  begin
    hi := x(3 downto 2);
    lo := x(1 downto 0);
  end procedure;
  procedure fill(r : out pair; n : integer) is
  begin
    r.a := n;
    r.b := std_logic_vector'("1010");
  end procedure;
  procedure bump(r : inout pair) is
  begin
    r.a := r.a + 1;
    r.b := r.b(2 downto 0) & r.b(3);
  end procedure;
  function total(v : integer_vector(0 to 2)) return integer is
  begin
    return v(0) + v(1) + v(2);
  end function;
begin
  process
    variable p, q : std_logic;
    variable n : integer;
    variable bits : std_logic_vector(3 downto 0);
    variable h2, l2 : std_logic_vector(1 downto 0);
  begin
    p := '1';
    q := '0';
    show(x(1) => p, x(0) => q, tag => "in");
    split(x(3 downto 2) => "10", x(1 downto 0) => std_logic_vector'("01"), hi => h2, lo => l2);
    report "h2=" & to_string(h2) & " l2=" & to_string(l2);
    fill(r.a => n, r.b => bits, n => 7);
    report "n=" & integer'image(n) & " bits=" & to_string(bits);
    bump(r.a => n, r.b => bits);
    report "n=" & integer'image(n) & " bits=" & to_string(bits);
    report "total=" & integer'image(total(v(0) => 1, v(1) => n, v(2) => 3));
    split(hi(1) => p, hi(0) => q, lo => l2, x => "0110");
    report "p=" & to_string(p) & " q=" & to_string(q) & " l2=" & to_string(l2);
    wait;
  end process;
end architecture;
