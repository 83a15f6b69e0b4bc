-- Subprograms that name a file through an alias (of a file parameter, or of a file of the process that
-- encloses them) are called several times; the file stays open across the calls, since only files that
-- a subprogram declares are closed when it returns.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package trace_pkg is
  procedure trace(file f : text; tag : string; v : std_logic_vector);
end package;

package body trace_pkg is
  procedure trace(file f : text; tag : string; v : std_logic_vector) is
    alias out_f : text is f;
    variable l : line;
  begin
    write(l, tag & " ");
    hwrite(l, v);
    writeline(out_f, l);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.trace_pkg.all;

entity tb is end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal acc : unsigned(7 downto 0) := x"01";
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  acc <= acc(6 downto 0) & acc(7) when rising_edge(clk);

  bench : process
    file trace_f : text;
    variable l : line;
    variable lines : natural := 0;
    procedure note(s : string) is
      alias tf is trace_f;
      variable m : line;
    begin
      write(m, s);
      writeline(tf, m);
    end procedure;
  begin
    file_open(trace_f, "alias_trace.txt", write_mode);
    note("start");
    for k in 1 to 4 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      trace(trace_f, "acc", std_logic_vector(acc));
    end loop;
    note("end");
    file_close(trace_f);
    running <= false;
    file_open(trace_f, "alias_trace.txt", read_mode);
    while not endfile(trace_f) loop
      readline(trace_f, l);
      lines := lines + 1;
      report l.all;
    end loop;
    file_close(trace_f);
    assert lines = 6 report "trace has " & integer'image(lines) & " lines" severity failure;
    wait;
  end process;
end architecture;
