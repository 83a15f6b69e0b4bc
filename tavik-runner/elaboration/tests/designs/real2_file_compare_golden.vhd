-- File-compare bench: a golden file is written, then read back line by line with endfile and compared
-- against a DUT (a saturating accumulator); mismatches are counted and the run ends with std.env.finish
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sat_acc is
  port (clk, clr : in std_logic; x : in signed(7 downto 0); y : out signed(7 downto 0));
end sat_acc;

architecture rtl of sat_acc is
  signal acc : signed(7 downto 0) := (others => '0');
begin
  process (clk)
    variable s : signed(8 downto 0);
  begin
    if rising_edge(clk) then
      if clr = '1' then
        acc <= (others => '0');
      else
        s := resize(acc, 9) + resize(x, 9);
        if s > 127 then acc <= to_signed(127, 8);
        elsif s < -128 then acc <= to_signed(-128, 8);
        else acc <= s(7 downto 0);
        end if;
      end if;
    end if;
  end process;
  y <= acc;
end rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end tb;

architecture test of tb is
  signal clk, clr : std_logic := '0';
  signal x, y : signed(7 downto 0) := (others => '0');
  constant golden : string := "golden_acc.txt";
begin
  dut : entity work.sat_acc port map (clk, clr, x, y);
  clk <= not clk after 5 ns;

  process
    file f : text;
    variable l : line;
    variable input, expected : integer;
    variable model : integer := 0;
    variable mismatches, lines_read : natural := 0;
    variable good : boolean;
    variable status : file_open_status;
  begin
    -- write the golden vectors, with a comment line, a blank line and a wrong entry on purpose
    file_open(status, f, golden, write_mode);
    assert status = open_ok report "cannot write " & golden severity failure;
    write(l, string'("# input expected"));
    writeline(f, l);
    for i in 0 to 19 loop
      input := ((i * 37) mod 101) - 50;
      model := model + input;
      if model > 127 then model := 127; elsif model < -128 then model := -128; end if;
      if i = 13 then
        write(l, input); write(l, ' '); write(l, model + 1);
      else
        write(l, input, right, 4); write(l, model, right, 6);
      end if;
      writeline(f, l);
      if i = 9 then writeline(f, l); end if;
    end loop;
    file_close(f);

    file_open(f, golden, read_mode);
    while not endfile(f) loop
      readline(f, l);
      next when l'length = 0;
      next when l(l'left) = '#';
      read(l, input, good);
      assert good report "bad input field" severity failure;
      read(l, expected);
      lines_read := lines_read + 1;
      x <= to_signed(input, 8);
      wait until rising_edge(clk);
      wait for 1 ns;
      if to_integer(y) /= expected then
        mismatches := mismatches + 1;
        report "line " & integer'image(lines_read) & ": got " & integer'image(to_integer(y))
          & ", expected " & integer'image(expected) severity error;
      end if;
    end loop;
    file_close(f);
    report "compared " & integer'image(lines_read) & " lines, " & integer'image(mismatches) & " mismatches";
    std.env.finish(mismatches);
  end process;
end test;
