library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal reg_a, reg_b : unsigned(15 downto 0) := (others => '0');
  signal running : boolean := true;
  constant SCRIPT : string := "script.txt";

  -- Reads the next word of a line, skipping spaces; empty when the line is used up.
  procedure next_word(l : inout line; word : out line) is
    variable c : character;
    variable buf : string(1 to 32);
    variable n : natural := 0;
  begin
    while l'length > 0 and l(l'left) = ' ' loop
      read(l, c);
    end loop;
    while l'length > 0 and l(l'left) /= ' ' loop
      read(l, c);
      n := n + 1;
      buf(n) := c;
    end loop;
    word := new string'(buf(1 to n));
  end procedure;

  function hex_value(s : string) return std_logic_vector is
    variable r : std_logic_vector(4 * s'length - 1 downto 0);
    variable d : natural;
  begin
    for i in s'range loop
      case s(i) is
        when '0' to '9' => d := character'pos(s(i)) - character'pos('0');
        when 'A' to 'F' => d := character'pos(s(i)) - character'pos('A') + 10;
        when 'a' to 'f' => d := character'pos(s(i)) - character'pos('a') + 10;
        when others => d := 0;
      end case;
      r(4 * (s'right - i) + 3 downto 4 * (s'right - i)) := std_logic_vector(to_unsigned(d, 4));
    end loop;
    return r;
  end function;
begin
  clk <= not clk after 5 ns when running;

  interpreter : process
    file f : text;
    variable l, cmd, arg : line;
    variable value : integer;
    variable vec : std_logic_vector(15 downto 0);
    variable line_no : natural := 0;
    variable errors : natural := 0;
  begin
    -- Write the script first.
    file_open(f, SCRIPT, write_mode);
    write(l, string'("-- a small test script"));
    writeline(f, l);
    write(l, string'("set a 1234"));
    writeline(f, l);
    write(l, string'("seth b BEEF"));
    writeline(f, l);
    write(l, string'("wait 3"));
    writeline(f, l);
    write(l, string'("add"));
    writeline(f, l);
    write(l, string'("expect a 0xC3C1  "));
    writeline(f, l);
    write(l, string'("bogus 1 2 3"));
    writeline(f, l);
    write(l, string'("expect b 48879"));
    writeline(f, l);
    write(l, string'("   show"));
    writeline(f, l);
    file_close(f);

    file_open(f, SCRIPT, read_mode);
    while not endfile(f) loop
      readline(f, l);
      line_no := line_no + 1;
      next_word(l, cmd);
      if cmd'length = 0 or (cmd'length >= 2 and cmd(1 to 2) = "--") then
        deallocate(cmd);
        next;
      end if;
      if cmd.all = "set" or cmd.all = "seth" then
        next_word(l, arg);
        if cmd.all = "set" then
          read(l, value);
          vec := std_logic_vector(to_unsigned(value, 16));
        else
          hread(l, vec);
        end if;
        if arg.all = "a" then reg_a <= unsigned(vec); else reg_b <= unsigned(vec); end if;
        deallocate(arg);
      elsif cmd.all = "wait" then
        read(l, value);
        for i in 1 to value loop
          wait until rising_edge(clk);
        end loop;
      elsif cmd.all = "add" then
        reg_a <= reg_a + reg_b;
        wait until rising_edge(clk);
      elsif cmd.all = "expect" then
        next_word(l, arg);
        next_word(l, cmd);
        if cmd'length > 2 and cmd(1 to 2) = "0x" then
          value := to_integer(unsigned(hex_value(cmd(3 to cmd'length))));
        else
          value := integer'value(cmd.all);
        end if;
        if (arg.all = "a" and reg_a /= value) or (arg.all = "b" and reg_b /= value) then
          errors := errors + 1;
          report "line " & integer'image(line_no) & ": " & arg.all & " differs from " & integer'image(value) severity error;
        else
          report "line " & integer'image(line_no) & ": " & arg.all & " = " & integer'image(value) & " as expected";
        end if;
        deallocate(arg);
      elsif cmd.all = "show" then
        report "a = x" & to_hstring(reg_a) & ", b = x" & to_hstring(reg_b) & " at " & to_string(now, ns);
      else
        errors := errors + 1;
        report "line " & integer'image(line_no) & ": unknown command """ & cmd.all & """" severity warning;
      end if;
      deallocate(cmd);
      wait for 0 ns;
    end loop;
    file_close(f);
    report integer'image(line_no) & " lines, " & integer'image(errors) & " errors";
    running <= false;
    wait;
  end process;
end architecture;
