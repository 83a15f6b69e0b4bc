-- A bench driven by a command script: the bench writes the script first (as a test would ship it), then
-- reads commands with their operands in binary, octal, hex, decimal, real and time forms, checks the good
-- flags of each read, reports malformed lines, appends a log to a second file with append_mode, and
-- shows the status of opening a file that does not exist.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  constant script_name : string := "vtb3_script.txt";
  constant log_name : string := "vtb3_log.txt";
begin
  process
    file f : text;
    variable l, msg : line;
    variable st : file_open_status;
    variable cmd : string(1 to 5);
    variable len : natural;
    variable bv : std_logic_vector(7 downto 0);
    variable ov : std_logic_vector(8 downto 0);
    variable hv : std_logic_vector(15 downto 0);
    variable n : integer;
    variable r : real;
    variable t : time;
    variable ch : character;
    variable good : boolean;
    variable lineno, bad : natural := 0;
    variable acc : unsigned(15 downto 0) := (others => '0');
    variable total_time : time := 0 ns;
    variable real_sum : real := 0.0;
  begin
    file_open(st, f, "no_such_dir/none.txt", read_mode);
    report "opening a missing file: " & file_open_status'image(st);

    file_open(f, script_name, write_mode);
    write(l, string'("-- bench script"));
    writeline(f, l);
    write(l, string'("bin   1010_0101"));
    writeline(f, l);
    write(l, string'("oct   777"));
    writeline(f, l);
    write(l, string'("hex   BEEF"));
    writeline(f, l);
    write(l, string'("dec   -42"));
    writeline(f, l);
    write(l, string'("real  2.5e-1"));
    writeline(f, l);
    write(l, string'("wait  15 ns"));
    writeline(f, l);
    write(l, string'("hex   12G4"));
    writeline(f, l);
    write(l, string'("bin   10102"));
    writeline(f, l);
    write(l, string'("wait  3 fortnights"));
    writeline(f, l);
    write(l, string'("dec   7 8"));
    writeline(f, l);
    write(l, string'("quit"));
    writeline(f, l);
    file_close(f);

    file_open(st, f, script_name, read_mode);
    assert st = open_ok severity failure;
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      next when l'length >= 2 and l(l'low to l'low + 1) = "--";
      sread(l, cmd, len);
      good := true;
      if cmd(1 to len) = "bin" then
        read(l, bv, good);
        if good then acc := acc + unsigned(bv); end if;
      elsif cmd(1 to len) = "oct" then
        oread(l, ov, good);
        if good then acc := acc + unsigned(ov); end if;
      elsif cmd(1 to len) = "hex" then
        hread(l, hv, good);
        if good then acc := acc xor unsigned(hv); end if;
      elsif cmd(1 to len) = "dec" then
        read(l, n, good);
        if good then
          acc := acc + to_unsigned(n mod 65536, 16);
          -- Anything left on the line is reported.
          read(l, ch, good);
          good := not good or ch = ' ';
          if good and l'length > 0 then
            good := false;
          end if;
        end if;
      elsif cmd(1 to len) = "real" then
        read(l, r, good);
        if good then real_sum := real_sum + r; end if;
      elsif cmd(1 to len) = "wait" then
        read(l, t, good);
        if good then
          wait for t;
          total_time := total_time + t;
        end if;
      elsif cmd(1 to len) = "quit" then
        exit;
      else
        good := false;
      end if;
      if not good then
        bad := bad + 1;
        write(msg, "line " & integer'image(lineno) & ": cannot read operand of " & cmd(1 to len));
        report msg.all;
        deallocate(msg);
      end if;
    end loop;
    file_close(f);

    -- Append two log lines, then read the whole log back.
    file_open(f, log_name, write_mode);
    write(l, string'("run 1: acc=") & to_hstring(acc));
    writeline(f, l);
    file_close(f);
    file_open(f, log_name, append_mode);
    write(l, string'("run 2: bad=") & integer'image(bad) & " waited=" & time'image(total_time));
    writeline(f, l);
    file_close(f);
    file_open(f, log_name, read_mode);
    while not endfile(f) loop
      readline(f, l);
      report "log: " & l.all;
    end loop;
    file_close(f);
    report "acc " & to_hstring(acc) & ", real sum " & real'image(real_sum) & ", time " & time'image(now);
    wait;
  end process;
end architecture;
