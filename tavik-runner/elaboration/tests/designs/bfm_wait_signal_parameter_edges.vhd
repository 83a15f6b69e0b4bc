-- Waits inside procedures on signal parameters at their edges: a whole record parameter and a slice in a
-- `wait on` list, a timeout of zero, a condition that turns true at the very time of the timeout, a wait
-- in a function-like loop of procedure calls, and 'event, 'last_event and 'active right after each wait.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  type pair_t is record
    a : std_logic;
    b : std_logic_vector(3 downto 0);
  end record;
  signal p : pair_t := ('0', "0000");
  signal v : std_logic_vector(7 downto 0) := (others => '0');
  signal flag : std_logic := '0';
  signal tick : natural := 0;

  procedure show (name : string; signal s : in std_logic) is
  begin
    report name & " at " & time'image(now) & " value " & std_logic'image(s) & " event " &
           boolean'image(s'event) & " active " & boolean'image(s'active);
  end procedure;

  procedure wait_record (signal r : in pair_t; t : time; tag : string) is
  begin
    wait on r for t;
    report tag & ": record wait ended at " & time'image(now) & " a'event " & boolean'image(r.a'event) &
           " b'event " & boolean'image(r.b'event) & " r'event " & boolean'image(r'event);
  end procedure;

  procedure wait_slice (signal s : in std_logic_vector(7 downto 0); t : time; tag : string) is
  begin
    wait on s(7 downto 6) for t;
    report tag & ": slice wait ended at " & time'image(now) & " event " & boolean'image(s'event);
  end procedure;

  procedure wait_flag (signal f : in std_logic; t : time; tag : string) is
  begin
    wait until f = '1' for t;
    show(tag & ": flag", f);
  end procedure;

  procedure count_ticks (signal t : in natural; n : natural; result : out natural) is
    variable seen : natural := 0;
  begin
    for i in 1 to n loop
      wait on t;
      seen := seen + 1;
    end loop;
    result := seen;
  end procedure;
begin
  stimulus : process
  begin
    wait for 5 ns;
    p.b(2) <= '1';
    wait for 5 ns;
    v(0) <= '1';
    wait for 5 ns;
    v(7) <= '1';
    wait for 5 ns;
    flag <= '1';
    wait for 5 ns;
    flag <= '0';
    wait for 10 ns;
    flag <= '1';
    wait for 1 ns;
    for i in 1 to 4 loop
      tick <= i;
      wait for 1 ns;
    end loop;
    wait;
  end process;

  checker : process
    variable n : natural;
  begin
    wait_record(p, 100 ns, "1");
    wait_record(p, 2 ns, "2");
    wait_slice(v, 20 ns, "3");
    wait_flag(flag, 0 ns, "4");
    wait_flag(flag, 100 ns, "5");
    wait_flag(flag, 5 ns, "6");
    wait_flag(flag, 10 ns, "7");
    count_ticks(tick, 3, n);
    report "8: " & integer'image(n) & " ticks by " & time'image(now);
    wait;
  end process;

  postponed process (flag)
  begin
    if flag'event then
      report "postponed sees flag " & std_logic'image(flag) & " at " & time'image(now);
    end if;
  end process;
end architecture;
