-- A test bench driven by a command script: a text file of commands (write, read, expect, wait, idle,
-- loop) parsed with TEXTIO reads of strings, integers, hex, octal and binary vectors, times, reals and
-- booleans, running a small register file DUT; the script is written by the test bench first.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity regfile is
  port (
    clk : in std_logic;
    we : in std_logic;
    addr : in unsigned(2 downto 0);
    wdata : in std_logic_vector(15 downto 0);
    rdata : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of regfile is
  type regs_t is array (0 to 7) of std_logic_vector(15 downto 0);
  signal regs : regs_t := (others => x"0000");
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then
        regs(to_integer(addr)) <= wdata;
      end if;
    end if;
  end process;
  rdata <= regs(to_integer(addr));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (SCRIPT : string := "commands.txt");
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal we : std_logic := '0';
  signal addr : unsigned(2 downto 0) := "000";
  signal wdata, rdata : std_logic_vector(15 downto 0);
  signal running : boolean := true;

  type command_t is (cmd_write, cmd_read, cmd_expect, cmd_wait, cmd_idle, cmd_note, cmd_scale, cmd_end);

  procedure emit(file f : text; s : string) is
    variable l : line;
  begin
    write(l, s);
    writeline(f, l);
  end procedure;
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.regfile port map (clk, we, addr, wdata, rdata);

  process
    file script_file : text;
    variable l : line;
    variable word : string(1 to 6);
    variable word_len : natural;
    variable cmd : command_t;
    variable a, count : integer;
    variable hex_value : std_logic_vector(15 downto 0);
    variable oct_value : std_logic_vector(8 downto 0);
    variable bin_value : std_logic_vector(3 downto 0);
    variable delay : time;
    variable factor : real;
    variable flag : boolean;
    variable good, found : boolean;
    variable line_no, errors, executed : natural := 0;
    variable ch : character;
    variable text_buf : line;
    variable out_line : line;

    procedure next_word(variable l : inout line; variable w : out string; variable n : out natural) is
      variable c : character;
      variable k : natural := 0;
    begin
      w := (w'range => ' ');
      while l'length > 0 and l(l'left) = ' ' loop
        read(l, c);
      end loop;
      while l'length > 0 and l(l'left) /= ' ' loop
        read(l, c);
        if k < w'length then
          k := k + 1;
          w(k) := c;
        end if;
      end loop;
      n := k;
    end procedure;
  begin
    file_open(script_file, SCRIPT, write_mode);
    emit(script_file, "# register file smoke test");
    emit(script_file, "write 1 x ABCD");
    emit(script_file, "write 2 o 777");
    emit(script_file, "write 3 b 1010");
    emit(script_file, "write 7 d -2");
    emit(script_file, "");
    emit(script_file, "expect 1 ABCD");
    emit(script_file, "expect 2 01FF");
    emit(script_file, "expect 3 000A");
    emit(script_file, "expect 7 FFFE");
    emit(script_file, "wait 25 ns");
    emit(script_file, "idle 3");
    emit(script_file, "scale 2.5 TRUE");
    emit(script_file, "read 1");
    emit(script_file, "expect 4 1234");
    emit(script_file, "note done with the basic checks");
    emit(script_file, "bogus 1 2");
    emit(script_file, "write 5 x 12G4");
    emit(script_file, "wait 1.5 us");
    emit(script_file, "end");
    emit(script_file, "write 6 x FFFF");
    file_close(script_file);

    file_open(script_file, SCRIPT, read_mode);
    wait until rising_edge(clk);
    while not endfile(script_file) loop
      readline(script_file, l);
      line_no := line_no + 1;
      next when l'length = 0 or l(l'left) = '#';
      next_word(l, word, word_len);
      found := false;
      for c in command_t loop
        if command_t'image(c) = "cmd_" & word(1 to word_len) then
          cmd := c;
          found := true;
        end if;
      end loop;
      if not found then
        report SCRIPT & ":" & integer'image(line_no) & ": unknown command '" & word(1 to word_len) & "'"
          severity warning;
        next;
      end if;
      executed := executed + 1;
      case cmd is
        when cmd_write =>
          read(l, a);
          read(l, ch);
          read(l, ch);
          good := true;
          case ch is
            when 'x' => hread(l, hex_value, good);
            when 'o' =>
              oread(l, oct_value, good);
              hex_value := std_logic_vector(resize(unsigned(oct_value), 16));
            when 'b' =>
              bread(l, bin_value, good);
              hex_value := (15 downto 4 => '0') & bin_value;
            when others =>
              read(l, count);
              hex_value := std_logic_vector(to_signed(count, 16));
          end case;
          if not good then
            report SCRIPT & ":" & integer'image(line_no) & ": bad value for write" severity error;
            errors := errors + 1;
          else
            addr <= to_unsigned(a, 3);
            wdata <= hex_value;
            we <= '1';
            wait until rising_edge(clk);
            we <= '0';
          end if;
        when cmd_read | cmd_expect =>
          read(l, a);
          addr <= to_unsigned(a, 3);
          wait for 1 ns;
          if cmd = cmd_expect then
            hread(l, hex_value);
            if rdata /= hex_value then
              report SCRIPT & ":" & integer'image(line_no) & ": reg " & integer'image(a) & " = "
                & to_hstring(rdata) & ", expected " & to_hstring(hex_value) severity error;
              errors := errors + 1;
            end if;
          else
            write(out_line, string'("reg "));
            write(out_line, a);
            write(out_line, string'(" = "));
            hwrite(out_line, rdata);
            write(out_line, string'(" = "));
            write(out_line, to_integer(signed(rdata)), right, 7);
            writeline(output, out_line);
          end if;
        when cmd_wait =>
          read(l, delay, good);
          if good then
            wait for delay;
          else
            report SCRIPT & ":" & integer'image(line_no) & ": bad time" severity warning;
          end if;
        when cmd_idle =>
          read(l, count);
          for i in 1 to count loop
            wait until rising_edge(clk);
          end loop;
        when cmd_scale =>
          read(l, factor);
          read(l, flag);
          write(out_line, string'("scale "));
          write(out_line, factor, right, 8, 3);
          write(out_line, string'(" flag "));
          write(out_line, flag);
          write(out_line, string'(" times 4 ns = "));
          write(out_line, factor * 4 ns, left, 10, ps);
          write(out_line, '|');
          writeline(output, out_line);
        when cmd_note =>
          while l'length > 0 and l(l'left) = ' ' loop
            read(l, ch);
          end loop;
          report "script says: " & l.all;
        when cmd_end =>
          report "end of script at line " & integer'image(line_no) & " time " & to_string(now, ns);
          exit;
      end case;
    end loop;
    file_close(script_file);
    report integer'image(executed) & " commands, " & integer'image(errors) & " errors";
    running <= false;
    wait;
  end process;
end architecture;
