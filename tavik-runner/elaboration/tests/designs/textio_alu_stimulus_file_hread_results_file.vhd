-- A file-driven bench: the stimulus file holds an opcode, two hex operands and the expected binary result
-- per line, with comments and blank lines; a clocked ALU runs each line and the bench writes a results
-- file, then reads it back and echoes it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal op : integer range 0 to 3 := 0;
  signal a, b : std_logic_vector(7 downto 0) := (others => '0');
  signal y : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  alu : process (clk)
  begin
    if rising_edge(clk) then
      case op is
        when 0 => y <= std_logic_vector(unsigned(a) + unsigned(b));
        when 1 => y <= std_logic_vector(unsigned(a) - unsigned(b));
        when 2 => y <= a and b;
        when 3 => y <= a xor b;
      end case;
    end if;
  end process;

  stimulus : process
    file stim : text;
    file results : text;
    variable l, out_line : line;
    variable op_in : integer;
    variable a_in, b_in, expect : std_logic_vector(7 downto 0);
    variable ok : boolean;
    variable c : character;
    variable line_no, passed, failed : natural := 0;
  begin
    file_open(stim, "alu_stim.txt", write_mode);
    write(l, string'("# op a b expected"));
    writeline(stim, l);
    write(l, string'("0 1F 01 00100000"));
    writeline(stim, l);
    write(l, string'(""));
    writeline(stim, l);
    write(l, string'("1  10  20   11110000"));
    writeline(stim, l);
    write(l, string'("2 F0 3C 00110000  -- and"));
    writeline(stim, l);
    write(l, string'("3 AA 55 11111110"));
    writeline(stim, l);
    write(l, string'("0 FF 02 00000001"));
    writeline(stim, l);
    write(l, string'("3 0G 00 00000000"));
    writeline(stim, l);
    file_close(stim);

    file_open(stim, "alu_stim.txt", read_mode);
    file_open(results, "alu_results.txt", write_mode);
    while not endfile(stim) loop
      readline(stim, l);
      line_no := line_no + 1;
      if l'length = 0 then
        next;
      end if;
      if l(l'left) = '#' then
        next;
      end if;
      read(l, op_in);
      hread(l, a_in, ok);
      if ok then
        hread(l, b_in, ok);
      end if;
      if not ok then
        report "stimulus line " & integer'image(line_no) & ": bad operand" severity warning;
        next;
      end if;
      read(l, expect);
      op <= op_in;
      a <= a_in;
      b <= b_in;
      wait until rising_edge(clk);
      wait until falling_edge(clk);
      write(out_line, line_no, right, 3);
      write(out_line, string'(": "));
      write(out_line, y);
      if y = expect then
        write(out_line, string'(" pass"));
        passed := passed + 1;
      else
        write(out_line, string'(" FAIL expected "));
        write(out_line, expect);
        failed := failed + 1;
      end if;
      writeline(results, out_line);
    end loop;
    file_close(stim);
    write(out_line, string'("passed="));
    write(out_line, passed);
    write(out_line, string'(" failed="));
    write(out_line, failed);
    writeline(results, out_line);
    file_close(results);

    file_open(results, "alu_results.txt", read_mode);
    while not endfile(results) loop
      readline(results, l);
      writeline(output, l);
    end loop;
    file_close(results);
    assert failed = 0 report integer'image(failed) & " vectors failed" severity error;
    done <= true;
    wait;
  end process;
end architecture sim;
