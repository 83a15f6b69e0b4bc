library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (N : natural := 300);
end entity;

architecture sim of tb is
  function and_all(v : std_logic_vector) return std_logic is
    variable r : std_logic := '1';
  begin
    for i in v'range loop
      r := r and v(i);
    end loop;
    return r;
  end function;

  function count_ones(v : std_logic_vector) return natural is
    variable total : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        total := total + 1;
      end if;
    end loop;
    return total;
  end function;
begin
  process
    variable a, b, c : std_logic_vector(255 downto 0);
    variable parity, ands, ors : natural := 0;
    variable ones : natural := 0;
    variable l : line;
  begin
    a := (others => '0');
    b := (others => '1');
    a(63 downto 0) := x"DEADBEEFCAFEF00D";
    for i in 1 to N loop
      c := (a xor b) and not (a(127 downto 0) & b(255 downto 128));
      a := c(254 downto 0) & (xor c);
      b := b nor (a or c(200 downto 0) & c(255 downto 201));
      if (xor a) = '1' then parity := parity + 1; end if;
      if (and b(7 downto 0)) = '1' or and_all(a(3 downto 0)) = '1' then ands := ands + 1; end if;
      if (or (a and c)) = '1' then ors := ors + 1; end if;
      ones := ones + count_ones(c);
    end loop;
    write(l, string'("parity=") & integer'image(parity) & " ands=" & integer'image(ands)
      & " ors=" & integer'image(ors) & " ones=" & integer'image(ones));
    writeline(output, l);
    write(l, to_hstring(a(63 downto 0)));
    writeline(output, l);
    wait;
  end process;
end architecture;
