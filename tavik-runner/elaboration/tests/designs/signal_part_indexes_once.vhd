-- Index and slice bounds of parts of composite signals are evaluated once per
-- statement, in reads and in targets, and an impure call in an index is never
-- evaluated at elaboration: the protected counter counts every call once.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is
end entity;
architecture sim of tb is
  type regs_t is array (0 to 3) of bit_vector(3 downto 0);
  signal regs : regs_t := ("1010", "1011", "1100", "1101");
  signal ir : std_logic_vector(1 downto 0);
  signal a : bit_vector(3 downto 0);
  function g(x : unsigned) return integer is
  begin
    report "g sees " & to_string(x);
    return to_integer(x);
  end function;
  type counter_t is protected
    impure function next_index(step : natural) return natural;
    impure function calls return natural;
  end protected;
  type counter_t is protected body
    variable n : natural := 0;
    impure function next_index(step : natural) return natural is
    begin
      n := n + 1;
      return (n * step) mod 4;
    end function;
    impure function calls return natural is
    begin
      return n;
    end function;
  end protected body;
  shared variable cnt : counter_t;
begin
  process
  begin
    ir <= "01";
    wait for 1 ns;
    a <= regs(g(unsigned(ir)));
    wait for 1 ns;
    report "a = " & to_string(a);
    regs(cnt.next_index(1)) <= "0000";
    a <= regs(cnt.next_index(1));
    regs(cnt.next_index(1) to 3) <= (others => "1111");
    wait for 1 ns;
    report "calls " & integer'image(cnt.calls) & " a = " & to_string(a) & " regs(1) = " & to_string(regs(1))
      & " regs(3) = " & to_string(regs(3));
    wait;
  end process;
end architecture;
