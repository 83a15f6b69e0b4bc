-- A ROM constant loaded at elaboration by an impure function from a text file (written by an
-- earlier declaration), hex and decimal words with comments; a shared protected random generator
-- drawn from two processes at distinct times.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  constant depth : positive := 12;
  type rom_t is array (0 to depth - 1) of std_logic_vector(15 downto 0);

  impure function write_image(name : string) return boolean is
    file f : text open write_mode is name;
    variable l : line;
  begin
    write(l, string'("# address data"));
    writeline(f, l);
    for i in 0 to 9 loop
      write(l, i);
      write(l, ' ');
      hwrite(l, std_logic_vector(to_unsigned((i * 4099 + 17) mod 65536, 16)));
      writeline(f, l);
    end loop;
    writeline(f, l);  -- blank line
    write(l, string'("10 DEAD  -- tail comment"));
    writeline(f, l);
    return true;
  end function;

  impure function load(name : string) return rom_t is
    file f : text open read_mode is name;
    variable l : line;
    variable addr : integer;
    variable word : std_logic_vector(15 downto 0);
    variable ok : boolean;
    variable r : rom_t := (others => x"FFFF");
  begin
    while not endfile(f) loop
      readline(f, l);
      next when l'length = 0 or l(l'left) = '#';
      read(l, addr, ok);
      assert ok report "bad address in " & l.all severity failure;
      hread(l, word, ok);
      assert ok report "bad word at address " & integer'image(addr) severity failure;
      r(addr) := word;
    end loop;
    return r;
  end function;

  constant written : boolean := write_image("rom.txt");
  constant rom : rom_t := load("rom.txt");

  type rng is protected
    procedure seed(a, b : positive);
    impure function below(n : positive) return natural;
    impure function draws return natural;
  end protected;

  type rng is protected body
    variable s1, s2 : positive := 1;
    variable count : natural := 0;
    procedure seed(a, b : positive) is
    begin
      s1 := a;
      s2 := b;
    end procedure;
    impure function below(n : positive) return natural is
      variable x : real;
    begin
      uniform(s1, s2, x);
      count := count + 1;
      return integer(floor(x * real(n)));
    end function;
    impure function draws return natural is
    begin
      return count;
    end function;
  end protected body;

  shared variable gen : rng;
  signal addr : natural range 0 to depth - 1 := 0;
  signal data : std_logic_vector(15 downto 0);
  signal done_a, done_b : boolean := false;
begin
  data <= rom(addr);

  reader : process
    variable sum : natural := 0;
  begin
    assert written;
    gen.seed(42, 7);
    for i in 0 to depth - 1 loop
      addr <= i;
      wait for 1 ns;
      report "rom(" & integer'image(i) & ") = x""" & to_hstring(data) & """ = " & integer'image(to_integer(unsigned(data)));
    end loop;
    for i in 1 to 6 loop
      wait for 10 ns;
      addr <= gen.below(depth);
      wait for 1 ns;
      report "A draw -> rom(" & integer'image(addr) & ") = " & to_hstring(data);
      sum := sum + to_integer(unsigned(data(3 downto 0)));
    end loop;
    report "A nibble sum " & integer'image(sum);
    done_a <= true;
    wait;
  end process;

  other : process
    variable hist : integer_vector(0 to 3) := (others => 0);
    variable k : natural;
  begin
    wait for 5 ns + depth * 1 ns;
    for i in 1 to 6 loop
      k := gen.below(4);
      hist(k) := hist(k) + 1;
      report "B draw " & integer'image(k);
      wait for 11 ns;
    end loop;
    report "B histogram " & integer'image(hist(0)) & " " & integer'image(hist(1)) & " " & integer'image(hist(2)) & " " & integer'image(hist(3));
    done_b <= true;
    wait;
  end process;

  finish : process
  begin
    wait until done_a and done_b;
    report "draws " & integer'image(gen.draws) & " at " & time'image(now);
    wait;
  end process;
end architecture;
