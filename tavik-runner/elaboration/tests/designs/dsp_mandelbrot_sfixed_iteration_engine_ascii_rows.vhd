-- A Mandelbrot iteration engine in sfixed arithmetic (4 integer and 20 fraction bits): one entity iterates
-- z := z*z + c per clock until |z|^2 > 4 or a limit, a bench scans a grid of points row by row, prints
-- each row as characters, and checks the escape counts against the same iteration in real arithmetic.
library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;

package mandel_pkg is
  subtype coord_t is sfixed(3 downto -20);
  constant LIMIT : positive := 48;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use work.mandel_pkg.all;

entity mandel_engine is
  port (
    clk, start : in std_ulogic;
    cre, cim   : in coord_t;
    busy       : out boolean;
    count      : out natural range 0 to LIMIT
  );
end entity;

architecture rtl of mandel_engine is
  signal zre, zim : coord_t := (others => '0');
  signal n        : natural range 0 to LIMIT := 0;
  signal running  : boolean := false;
begin
  busy <= running;
  count <= n;

  process (clk)
    variable re2, im2 : coord_t;
  begin
    if rising_edge(clk) then
      if start = '1' then
        zre <= (others => '0');
        zim <= (others => '0');
        n <= 0;
        running <= true;
      elsif running then
        re2 := resize(zre * zre, re2);
        im2 := resize(zim * zim, im2);
        if re2 + im2 > to_sfixed(4.0, re2) or n = LIMIT then
          running <= false;
        else
          zim <= resize(2 * zre * zim + cim, zim);
          zre <= resize(re2 - im2 + cre, zre);
          n <= n + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use std.env.all;
use work.mandel_pkg.all;

entity tb is
  generic (COLUMNS : positive := 40; ROWS : positive := 12);
end entity;

architecture bench of tb is
  signal clk, start : std_ulogic := '0';
  signal cre, cim   : coord_t := (others => '0');
  signal busy       : boolean;
  signal count      : natural range 0 to LIMIT;
  signal done       : boolean := false;

  function escape(x, y : real) return natural is
    variable a, b, t : real := 0.0;
  begin
    for n in 0 to LIMIT - 1 loop
      if a * a + b * b > 4.0 then
        return n;
      end if;
      t := a * a - b * b + x;
      b := 2.0 * a * b + y;
      a := t;
    end loop;
    return LIMIT;
  end function;
begin
  clk <= not clk after 5 ns when not done;

  engine : entity work.mandel_engine
    port map (clk => clk, start => start, cre => cre, cim => cim, busy => busy, count => count);

  scan : process
    constant SHADES : string(1 to 10) := " .:-=+*%@#";
    variable row       : string(1 to COLUMNS);
    variable x, y      : real;
    variable differ    : natural := 0;
    variable inside    : natural := 0;
    variable total     : natural := 0;
  begin
    for j in 0 to ROWS - 1 loop
      y := -1.2 + 2.4 * real(j) / real(ROWS - 1);
      for i in 0 to COLUMNS - 1 loop
        x := -2.1 + 2.8 * real(i) / real(COLUMNS - 1);
        cre <= to_sfixed(x, cre);
        cim <= to_sfixed(y, cim);
        start <= '1';
        wait until rising_edge(clk);
        start <= '0';
        wait until rising_edge(clk);
        while busy loop
          wait until rising_edge(clk);
        end loop;
        total := total + count;
        if count = LIMIT then
          inside := inside + 1;
        end if;
        if abs (count - escape(x, y)) > 1 then
          differ := differ + 1;
        end if;
        row(i + 1) := SHADES(1 + (count * 9) / LIMIT);
      end loop;
      report row;
    end loop;
    report integer'image(inside) & " points inside, " & integer'image(total) & " iterations, "
      & integer'image(differ) & " counts differ from the real model by more than one";
    done <= true;
    finish;
  end process;
end architecture;
