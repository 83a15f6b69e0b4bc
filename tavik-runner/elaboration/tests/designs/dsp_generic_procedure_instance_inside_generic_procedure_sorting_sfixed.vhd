library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
entity tb is end entity;
architecture sim of tb is
  subtype q is sfixed(4 downto -6);
  procedure swap_if generic (type t; function less(a, b : t) return boolean)
    parameter (variable a, b : inout t; variable n : inout natural) is
    variable tmp : t;
  begin
    if less(b, a) then
      tmp := a; a := b; b := tmp;
      n := n + 1;
    end if;
  end procedure;
  procedure sort3 generic (type t; function less(a, b : t) return boolean)
    parameter (variable a, b, c : inout t; variable swaps : out natural) is
    procedure sw is new swap_if generic map (t => t, less => less);
    variable n : natural := 0;
  begin
    sw(a, b, n);
    sw(b, c, n);
    sw(a, b, n);
    swaps := n;
  end procedure;
  function less_q(a, b : q) return boolean is begin return a < b; end function;
  function greater_i(a, b : integer) return boolean is begin return a > b; end function;
  procedure sort3_q is new sort3 generic map (t => q, less => less_q);
  procedure sort3_desc is new sort3 generic map (t => integer, less => greater_i);
  procedure drive generic (type t) parameter (signal s : out t; v : t; d : delay_length) is
  begin
    s <= v after d;
  end procedure;
  procedure drive_q is new drive generic map (t => q);
  procedure drive_b is new drive generic map (t => boolean);
  signal sq : q := (others => '0');
  signal sb : boolean := false;
begin
  process
    variable a, b, c : q;
    variable i, j, k : integer;
    variable n : natural;
  begin
    a := to_sfixed(3.25, a); b := to_sfixed(-1.5, b); c := to_sfixed(0.015625, c);
    sort3_q(a, b, c, n);
    report to_string(a) & " " & to_string(b) & " " & to_string(c) & " swaps " & integer'image(n);
    i := 1; j := 5; k := 3;
    sort3_desc(i, j, k, n);
    report integer'image(i) & integer'image(j) & integer'image(k) & " swaps " & integer'image(n);
    drive_q(sq, a, 2 ns);
    drive_b(sb, true, 3 ns);
    wait on sq;
    report "sq " & to_string(sq) & " at " & time'image(now);
    wait on sb;
    report "sb " & boolean'image(sb) & " at " & time'image(now);
    wait;
  end process;
end architecture;
