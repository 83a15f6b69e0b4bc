library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
library alu_lib;
use alu_lib.alu_pkg.all;
library harness_lib;
use harness_lib.text_files_pkg.all;

-- Runs the operations of a stimulus file through the ALU and compares each result with the matching line
-- of the expected file; writes every result to a results file. A stimulus line is `OP A B` in hex or
-- `WAIT N` (idle cycles); an expected line is `RESULT ZNV`.
entity tb_harness is
  generic (
    stim_file    : string := "stim.txt";
    expect_file  : string := "expected.txt";
    results_file : string := "results.txt"
  );
end entity;

architecture sim of tb_harness is
  constant PERIOD : time := 10 ns;
  signal clk    : std_logic := '0';
  signal op     : alu_op_t := OP_ADD;
  signal a, b   : word_t := (others => '0');
  signal result : word_t;
  signal flags  : alu_flags_t;
  signal done   : boolean := false;
begin
  clk <= not clk after PERIOD / 2 when not done;

  dut : entity alu_lib.alu port map (clk => clk, op => op, a => a, b => b, result => result, flags => flags);

  process
    file stim, expect : text;
    file results      : text;
    variable st       : file_open_status;
    variable s_src    : text_source_t := source(stim_file);
    variable e_src    : text_source_t := source(expect_file);
    variable sl, el, ol : line;
    variable word     : line;
    variable v_op     : alu_op_t;
    variable ok, ok_a, ok_b : boolean;
    variable va, vb   : std_logic_vector(15 downto 0);
    variable want_r   : std_logic_vector(15 downto 0);
    variable want_f   : string(1 to 3);
    variable n_wait   : integer;
    variable ops, mismatches, bad_lines : natural := 0;
  begin
    file_open(st, stim, stim_file, read_mode);
    assert st = open_ok report "cannot open " & stim_file severity failure;
    file_open(st, expect, expect_file, read_mode);
    assert st = open_ok report "cannot open " & expect_file severity failure;
    file_open(results, results_file, write_mode);
    wait until rising_edge(clk);
    loop
      next_data_line(stim, s_src, sl);
      exit when sl = null;
      read_word(sl, word);
      if to_lower(word.all) = "wait" then
        read(sl, n_wait, ok);
        if not ok or n_wait < 0 then
          bad_lines := bad_lines + 1;
          report where(s_src) & ": WAIT needs a cycle count" severity error;
          next;
        end if;
        for i in 1 to n_wait loop
          wait until rising_edge(clk);
        end loop;
        next;
      end if;
      parse_op(to_lower(word.all), v_op, ok);
      hread(sl, va, ok_a);
      hread(sl, vb, ok_b);
      if not ok then
        bad_lines := bad_lines + 1;
        report where(s_src) & ": unknown operation """ & word.all & """" severity error;
        next;
      elsif not (ok_a and ok_b) then
        bad_lines := bad_lines + 1;
        report where(s_src) & ": " & word.all & " needs two hex operands" severity error;
        next;
      end if;
      op <= v_op;
      a  <= signed(va);
      b  <= signed(vb);
      wait until rising_edge(clk);
      wait for 1 ns;
      ops := ops + 1;
      write(ol, word.all & " " & to_hstring(va) & " " & to_hstring(vb) & " = ");
      hwrite(ol, std_logic_vector(result));
      write(ol, " " & flags_image(flags));
      writeline(results, ol);

      next_data_line(expect, e_src, el);
      if el = null then
        mismatches := mismatches + 1;
        report where(s_src) & ": no expected result left in " & expect_file severity error;
      else
        hread(el, want_r, ok_a);
        read_word(el, word);
        if not ok_a or word'length /= 3 then
          bad_lines := bad_lines + 1;
          report where(e_src) & ": cannot read the expected result" severity error;
        else
          want_f := word.all;
          if want_r /= std_logic_vector(result) or want_f /= flags_image(flags) then
            mismatches := mismatches + 1;
            report where(s_src) & ": got " & to_hstring(result) & " " & flags_image(flags) & ", " & where(e_src)
              & " expects " & to_hstring(want_r) & " " & want_f severity error;
          end if;
        end if;
      end if;
      wait until falling_edge(clk);
    end loop;
    next_data_line(expect, e_src, el);
    if el /= null then
      report where(e_src) & ": expected results left over" severity warning;
    end if;
    file_close(stim);
    file_close(expect);
    file_close(results);
    report integer'image(ops) & " operations from " & integer'image(s_src.line_no) & " lines, "
      & integer'image(mismatches) & " mismatches, " & integer'image(bad_lines) & " bad lines";
    done <= true;
    wait;
  end process;
end architecture;
