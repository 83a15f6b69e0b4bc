library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package clk_pkg is
  procedure clock_gen(signal clk : out std_logic; constant period : time; signal enable : in boolean);
end package;

package body clk_pkg is
  procedure clock_gen(signal clk : out std_logic; constant period : time; signal enable : in boolean) is
  begin
    clk <= '0';
    while enable loop
      wait for period / 2;
      clk <= '1';
      wait for period / 2;
      clk <= '0';
    end loop;
    wait;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter_out is
  port (clk : in std_logic; q : out unsigned(3 downto 0) := "0000"; wrapped : out boolean := false);
end entity;

architecture rtl of counter_out is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= q + 1;            -- reads its own out port
      wrapped <= q = "1111";
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.clk_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic;
  signal run : boolean := true;
  signal q : unsigned(3 downto 0);
  signal wrapped : boolean;
  signal arr : integer_vector(0 to 3) := (others => 0);
  alias to_hex is to_hstring [std_ulogic_vector return string];


  impure function count_is(n : natural) return boolean is
  begin
    return to_integer(q) = n;
  end function;
begin
  clock_gen(clk, 10 ns, run);
  u : entity work.counter_out port map (clk, q, wrapped);

  fill : process
  begin
    for i in arr'range loop
      arr(i) <= i * 10 after (i + 1) * 1 ns;
    end loop;
    wait;
  end process;

  process
    variable l : line;
    variable t : time;
    variable r : real;
    variable bv : bit_vector(5 downto 0);
    variable sv : std_logic_vector(5 downto 0);
    variable str : string(1 to 9);
    variable n : natural;
  begin
    wait until count_is(5) and q'event;
    report "count 5 at " & time'image(now) & " hex " & to_hex(std_ulogic_vector(q));
    wait until wrapped;
    report "wrapped at " & to_string(now, ns) & " arr " & integer'image(arr(0)) & integer'image(arr(3));
    write(l, 1.5, right, 0, 0);
    write(l, ' ');
    write(l, -2.0e-3, left, 12, 0);
    write(l, '|');
    write(l, 123.456, right, 10, 2);
    write(l, ' ');
    write(l, -5 ns);
    write(l, ' ');
    write(l, 1500 ps, right, 10, us);
    report "reals: [" & l.all & "]";
    deallocate(l);
    write(l, string'("  1.5 us 22 ps 3 sec 0.25 ns 101101 Z01LH- abcdefg 42"));
    read(l, t); report "time " & time'image(t);
    read(l, t); report "time " & time'image(t);
    read(l, t); report "time " & time'image(t);
    read(l, t); report "time " & time'image(t);
    read(l, bv); report "bits " & to_string(bv);
    read(l, sv); report "logic " & to_string(sv);
    sread(l, str, n); report "sread " & str(1 to n) & " n=" & integer'image(n);
    read(l, n); report "rest " & integer'image(n) & " left " & integer'image(l'length);
    deallocate(l);
    write(l, string'("7_7 A 111000"));
    oread(l, sv(5 downto 0)); report "oread " & to_string(sv);
    hread(l, sv(3 downto 0)); report "hread " & to_string(sv);
    bread(l, bv); report "bread " & to_string(bv);
    swrite(l, "sw"); owrite(l, bit_vector'("111000")); bwrite(l, bit_vector'("101"));
    report "written " & l.all;
    report "time images " & time'image(-5 ns) & " " & to_string(-1500 ps, ns) & " " & time'image(time'high);
    run <= false;
    wait;
  end process;
end architecture;
