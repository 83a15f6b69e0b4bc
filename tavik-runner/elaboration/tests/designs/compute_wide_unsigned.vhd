library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (N : natural := 40);
end entity;

architecture sim of tb is
begin
  process
    variable a, b : unsigned(127 downto 0);
    variable m : unsigned(255 downto 0);
    variable w : unsigned(511 downto 0);
    variable k : unsigned(1023 downto 0);
    variable s : signed(511 downto 0);
    variable check : integer := 0;
    variable l : line;
  begin
    a := resize(x"0123456789ABCDEF", 128);
    b := x"FEDCBA9876543210_0F1E2D3C4B5A6978";
    w := (others => '0');
    k := (others => '1');
    s := to_signed(-12345, 512);
    for i in 1 to N loop
      a := a + b + to_unsigned(i, 128);
      b := rotate_left(b, 7) xor shift_right(a, 3);
      m := a * b;
      w := w + resize(m, 512) + shift_left(resize(a, 512), i mod 300);
      k := shift_right(k, 1) + resize(w, 1024) - resize(b, 1024);
      s := s - signed(w) + shift_right(s, 5);
      check := (check * 7 + to_integer(m(29 downto 0)) + to_integer(w(500 downto 480))
                + to_integer(k(1000 downto 985)) + to_integer(s(20 downto 0))) mod 1000003;
    end loop;
    write(l, string'("check=") & integer'image(check));
    writeline(output, l);
    write(l, string'("a=") & to_hstring(a));
    writeline(output, l);
    write(l, string'("w=") & to_hstring(w(127 downto 0)) & " k=" & to_hstring(k(1023 downto 960)));
    writeline(output, l);
    wait;
  end process;
end architecture;
