-- Subprograms declared in a process that read and write the process's variables: a checker counting
-- errors, an impure function returning a running counter, a procedure appending to the process's line.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use std.textio.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal count_q : unsigned(3 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : process (clk) begin
    if rising_edge(clk) then
      if count_q = 5 then count_q <= count_q + 2; else count_q <= count_q + 1; end if;
    end if;
  end process;
  stim : process
    variable checks : natural := 0;
    variable errors : natural := 0;
    variable serial : integer := 100;
    variable l : line;
    constant NAME : string := "counter";
    procedure check(v : std_logic_vector; exp : integer) is
    begin
      checks := checks + 1;
      if to_integer(unsigned(v)) /= exp then
        errors := errors + 1;
        report NAME & ": check " & integer'image(checks) & " got " & integer'image(to_integer(unsigned(v))) &
               " expected " & integer'image(exp) severity error;
      end if;
    end procedure;
    impure function next_serial return integer is
    begin
      serial := serial + 1;
      return serial;
    end function;
    procedure note(s : string) is
    begin
      write(l, s);
    end procedure;
    procedure flush_note is
    begin
      write(l, string'(" [") & integer'image(checks) & "/" & integer'image(errors) & "]");
      writeline(output, l);
    end procedure;
  begin
    for i in 1 to 8 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      check(std_logic_vector(count_q), i);
    end loop;
    report "serials " & integer'image(next_serial) & " " & integer'image(next_serial) & " " &
           integer'image(next_serial + next_serial);
    note("done:"); note(" "); note(NAME);
    flush_note;
    report "checks " & integer'image(checks) & " errors " & integer'image(errors) & " serial " &
           integer'image(serial);
    done <= true;
    wait;
  end process;
end;
