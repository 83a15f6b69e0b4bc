library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type matrix is array (natural range <>, natural range <>) of integer;
  type grid_t is array (0 to 2) of bit_vector(3 downto 0);
  function transpose(m : matrix) return matrix is
    variable r : matrix(m'range(2), m'range(1));
  begin
    for i in m'range(1) loop
      for j in m'range(2) loop
        r(j, i) := m(i, j);
      end loop;
    end loop;
    return r;
  end function;
  function image(m : matrix) return string is
    variable l : line;
  begin
    for i in m'range(1) loop
      write(l, string'("["));
      for j in m'range(2) loop
        write(l, m(i, j), right, 3);
      end loop;
      write(l, string'(" ]"));
    end loop;
    return l.all;
  end function;
begin
  process
    constant m : matrix(0 to 1, 0 to 2) := ((1, 2, 3), (4, 5, 6));
    variable t : matrix(0 to 2, 0 to 1);
    variable g : grid_t := (others => "1010");
    variable v : std_logic_vector(0 to 7) := "01101001";
    alias rev : std_logic_vector(7 downto 0) is v;
    alias nib : std_logic_vector(3 downto 0) is v(4 to 7);
    variable l : line;
    variable s : string(1 to 5);
    variable bv : bit_vector(5 downto 0);
    variable len : natural;
    variable r : real := 3.14159;
  begin
    t := transpose(m);
    report "m " & image(m) & " t " & image(t) & " t'length(1) " & integer'image(t'length(1));
    g(1) := g(1) ror 1;
    g(2)(0) := '1';
    report "g " & to_string(g(0)) & " " & to_string(g(1)) & " " & to_string(g(2));
    report "rev(7) " & std_logic'image(rev(7)) & " rev(0) " & std_logic'image(rev(0)) & " nib " & to_string(nib)
      & " nib'left " & integer'image(nib'left);
    for i in v'reverse_range loop
      write(l, v(i));
    end loop;
    report "reversed " & l.all;
    deallocate(l);
    for i in 5 to 4 loop
      report "never";
    end loop;
    swrite(l, "hello world");
    sread(l, s, len);
    report "sread [" & s & "] len " & integer'image(len) & " rest [" & l.all & "]";
    deallocate(l);
    write(l, string'("101101 77 -12"));
    bread(l, bv);
    report "bread " & to_string(bv);
    read(l, len);
    report "read " & integer'image(len);
    deallocate(l);
    report "justify [" & justify("ab", right, 6) & "][" & justify("cd", left, 5) & "]";
    report "real fmt " & to_string(r, 2) & " " & to_string(r, "%8.3f") & " " & to_string(1.0e-3) & " " & real'image(1.5e10);
    write(l, r, left, 10, 3);
    write(l, '|');
    write(l, 255, right, 6);
    write(l, '|');
    write(l, 12 ns, left, 8, ns);
    write(l, '|');
    write(l, 1500 ps, right, 10, ns);
    report "fmt [" & l.all & "]";
    wait;
  end process;
end architecture;
