library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is end entity;
architecture sim of tb is
  type opcode_t is (op_nop, op_load, op_store, op_add, op_jump);
  type freq_t is range 0 to 1_000_000_000 units
    hz; khz = 1000 hz; mhz = 1000 khz;
  end units;
  signal clk : std_logic := '0';
  signal run : boolean := true;
  signal op : opcode_t := op_nop;
  signal operand : std_logic_vector(7 downto 0) := (others => '0');
  signal acc : unsigned(7 downto 0) := (others => '0');
begin
  clk <= not clk after 5 ns when run;

  dut : process (clk)
  begin
    if rising_edge(clk) then
      case op is
        when op_load => acc <= unsigned(operand);
        when op_add => acc <= acc + unsigned(operand);
        when others => null;
      end case;
    end if;
  end process;

  process
    file f : text;
    variable st : file_open_status;
    variable l : line;
    variable opv : opcode_t;
    variable v : std_logic_vector(7 downto 0);
    variable ok : boolean;
    variable n : natural := 0;
    variable dly : time;
    variable fr : freq_t;
    variable word_skip : string(1 to 10);
    variable wlen : natural;
  begin
    file_open(st, f, "/nonexistent-dir/x.txt", read_mode);
    report "open missing: " & file_open_status'image(st);
    file_open(st, f, "stim_c.txt", write_mode);
    report "open write: " & file_open_status'image(st);
    file_open(st, f, "stim_c.txt", write_mode);
    report "open again: " & file_open_status'image(st);
    for k in 0 to 5 loop
      write(l, opcode_t'image(opcode_t'val(k mod 5)));
      write(l, ' ');
      hwrite(l, std_logic_vector(to_unsigned(k * 37 mod 256, 8)));
      write(l, ' ');
      write(l, (k + 1) * 10 ns);
      writeline(f, l);
    end loop;
    write(l, string'("# comment line"));
    writeline(f, l);
    file_close(f);
    file_open(st, f, "stim_c.txt", append_mode);
    write(l, string'("op_add 0F 5 ns"));
    writeline(f, l);
    file_close(f);

    file_open(st, f, "stim_c.txt", read_mode);
    report "open read: " & file_open_status'image(st);
    while not endfile(f) loop
      readline(f, l);
      n := n + 1;
      if l'length > 0 and l(l'left) = '#' then
        report "line " & integer'image(n) & " skipped: " & l.all;
        next;
      end if;
      -- the first word names the operation
      for k in l'range loop
        if l(k) = ' ' then
          opv := opcode_t'value(l(l'left to k - 1));
          wlen := k - l'left;
          exit;
        end if;
      end loop;
      read(l, word_skip(1 to wlen));
      hread(l, v, ok);
      assert ok report "bad hex on line " & integer'image(n) severity error;
      read(l, dly, ok);
      wait until falling_edge(clk);
      op <= opv;
      operand <= v;
      wait for dly;
      report "applied " & opcode_t'image(opv) & " " & to_hstring(v) & " then " & time'image(dly) &
             " acc=" & integer'image(to_integer(acc)) & " pos=" & integer'image(opcode_t'pos(opv));
    end loop;
    file_close(f);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "final acc " & integer'image(to_integer(acc));
    report "values: " & opcode_t'image(opcode_t'value("  OP_JUMP ")) & " " & real'image(real'value(" -1.25e-3 ")) &
           " " & time'image(time'value("7 us")) & " " & integer'image(integer'value("16#FF#")) &
           " " & boolean'image(boolean'value("True")) & " " & character'image(character'value("'z'"));
    fr := 3 mhz + 250 khz;
    report "freq " & freq_t'image(fr) & " " & freq_t'image(freq_t'value("12 khz")) & " pos " & integer'image(freq_t'pos(2 khz));
    report "reals " & real'image(0.1) & " " & real'image(1.0e-20) & " " & real'image(-123456789.0) & " " & real'image(real'high) ;
    report "times " & time'image(1 hr) & " " & time'image(-5 ps) & " " & time'image(time'high);
    report "enums " & std_logic'image('Z') & " " & character'image(nul) & " " & severity_level'image(warning) & " " & opcode_t'image(opcode_t'succ(op_nop));
    run <= false;
    wait;
  end process;
end architecture;
