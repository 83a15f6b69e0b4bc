-- process(all) calling subprograms: a procedure of the architecture that reads signals of the
-- architecture, a function with signal-class parameters, sequential conditional and selected
-- assignments of signals and variables.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type op_t is (op_add, op_sub, op_and, op_pass);
  signal a, b : unsigned(7 downto 0) := x"00";
  signal op : op_t := op_pass;
  signal bias : unsigned(7 downto 0) := x"01";
  signal y, z : unsigned(7 downto 0);
  signal flags : std_logic_vector(1 downto 0);
  signal evals : natural := 0;

  procedure compute(signal l, r : in unsigned; o : op_t; variable res : out unsigned) is
  begin
    case o is
      when op_add => res := l + r + bias;
      when op_sub => res := l - r - bias;
      when op_and => res := l and r;
      when op_pass => res := l;
    end case;
  end procedure;

  function parity(signal s : in unsigned) return std_logic is
  begin
    return xor s;
  end function;
begin
  comb : process (all)
    variable r : unsigned(7 downto 0);
    variable kind : natural;
  begin
    compute(a, b, op, r);
    y <= r;
    with op select kind :=
      1 when op_add | op_sub,
      2 when op_and,
      0 when others;
    flags <= "11" when r = 0 else
             "10" when r(7) = '1' else
             "0" & parity(a) when kind = 1 else
             "00";
    z <= r + kind;
  end process;

  counter : process (y)
  begin
    evals <= evals + 1;
  end process;

  stim : process
    procedure show(tag : string) is
    begin
      report tag & ": y=" & to_hstring(y) & " z=" & to_hstring(z) & " flags=" & to_string(flags) & " evals=" & integer'image(evals);
    end procedure;
  begin
    a <= x"10"; b <= x"03"; op <= op_add;
    wait for 1 ns; show("add");
    bias <= x"05";
    wait for 1 ns; show("bias");
    op <= op_sub;
    wait for 1 ns; show("sub");
    b <= x"0B";
    wait for 1 ns; show("sub to zero");
    op <= op_and; a <= x"F3";
    wait for 1 ns; show("and");
    op <= op_pass; a <= x"81";
    wait for 1 ns; show("pass");
    wait;
  end process;
end architecture;
