library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;

entity tb is
end tb;

architecture a of tb is
  signal clk : std_logic := '0';
  signal cnt : std_logic_vector(3 downto 0) := "1100";
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  process (clk)
  begin
    if rising_edge(clk) then
      cnt <= cnt + 1;
    end if;
  end process;

  process
    variable l : line;
    variable s : signed(7 downto 0);
    variable u : unsigned(7 downto 0);
    variable v : std_logic_vector(7 downto 0);
    variable x : std_logic_vector(11 downto 0);
    variable g : boolean;
  begin
    s := conv_signed(-3, 8);
    u := conv_unsigned(200, 8);
    write(l, std_logic_vector(s)); write(l, ' ');
    write(l, std_logic_vector(u)); write(l, ' ');
    write(l, conv_integer(s)); write(l, ' ');
    write(l, conv_integer(u)); writeline(output, l);
    v := conv_std_logic_vector(-1, 8);
    write(l, v); write(l, ' ');
    v := conv_std_logic_vector(300, 8);
    write(l, v); write(l, ' ');
    v := conv_std_logic_vector(s * conv_signed(5, 4), 8);
    write(l, v); write(l, ' ');
    v := conv_std_logic_vector(u + s, 8);
    hwrite(l, v); writeline(output, l);
    write(l, std_logic_vector(shl(conv_unsigned(3, 6), conv_unsigned(2, 2)))); write(l, ' ');
    write(l, std_logic_vector(shr(conv_signed(-16, 6), conv_unsigned(2, 2)))); write(l, ' ');
    write(l, boolean'image(conv_signed(-2, 4) < conv_signed(1, 4))); write(l, ' ');
    write(l, boolean'image(unsigned'("1110") < 3)); writeline(output, l);
    x := x"A5F";
    owrite(l, x); write(l, ' ');
    hwrite(l, x(7 downto 0) - "00000001"); write(l, ' ');
    write(l, conv_integer(x(3 downto 0))); write(l, ' ');
    write(l, x(7 downto 0) > 200); write(l, ' ');
    write(l, x(3 downto 0) * "11"); writeline(output, l);
    l := new string'("  1Z0X  F0  17 junk");
    read(l, v(3 downto 0), g);
    write(l, ' ');
    deallocate(l);
    l := new string'("  1Z0X  F0  17 junk");
    read(l, v(3 downto 0), g);
    report "bin " & boolean'image(g);
    hread(l, v, g);
    report "hex " & boolean'image(g) & " " & integer'image(conv_integer(v));
    oread(l, v(5 downto 0), g);
    report "oct " & boolean'image(g) & " " & integer'image(conv_integer(v(5 downto 0)));
    hread(l, v, g);
    report "junk " & boolean'image(g);
    wait until cnt = "0010";
    report "cnt wrapped at " & time'image(now);
    done <= true;
    wait;
  end process;
end a;
