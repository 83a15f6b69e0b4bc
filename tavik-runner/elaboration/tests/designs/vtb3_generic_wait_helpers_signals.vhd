-- Bench synchronisation helpers written once as generic procedures over the type of the signal they
-- watch: wait for a value with a time-out (the "=" chosen by `is <>`, the record's predefined one),
-- record the next values of a signal with an image function, and count matches; instances serve a
-- record signal, a vector signal and an integer signal.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  type pair_t is record
    a, b : integer;
  end record;

  function image(p : pair_t) return string is
  begin
    return "(" & integer'image(p.a) & "," & integer'image(p.b) & ")";
  end function;

  signal s : pair_t := (0, 0);
  signal v : std_ulogic_vector(3 downto 0) := "0000";
  signal n : integer := 0;

  procedure wait_value generic (type t; function "="(l, r : t) return boolean is <>)
    parameter (signal x : in t; value : t; limit : time; ok : out boolean) is
  begin
    if x /= value then
      wait until x = value for limit;
    end if;
    ok := x = value;
  end procedure;

  procedure record_values generic (type t; function image(x : t) return string)
    parameter (signal x : in t; count : positive; limit : time; text : out string; len : out natural) is
    variable buf : string(1 to text'length);
    variable used : natural := 0;
    procedure add(piece : string) is
    begin
      if used + piece'length <= buf'length then
        buf(used + 1 to used + piece'length) := piece;
        used := used + piece'length;
      end if;
    end procedure;
  begin
    for i in 1 to count loop
      wait on x for limit;
      exit when not x'event;
      add(image(x) & " ");
    end loop;
    text := buf;
    len := used;
  end procedure;

  procedure wait_pair is new wait_value generic map (t => pair_t);
  procedure wait_vec is new wait_value generic map (t => std_ulogic_vector);
  procedure wait_int is new wait_value generic map (t => integer);
  procedure record_pairs is new record_values generic map (t => pair_t, image => image);
  procedure record_vecs is new record_values generic map (t => std_ulogic_vector, image => to_string);
  procedure record_ints is new record_values generic map (t => integer, image => integer'image);
begin
  s <= (1, 2) after 5 ns, (3, 4) after 10 ns, (5, 6) after 30 ns, (7, 8) after 40 ns;
  v <= "1010" after 7 ns, "0101" after 31 ns, "1111" after 32 ns;
  counter : process
  begin
    for i in 1 to 6 loop
      wait for 6 ns;
      n <= n + i;
    end loop;
    wait;
  end process;

  main : process
    variable ok : boolean;
    variable text : string(1 to 60);
    variable len : natural;
    variable passed, failed : natural := 0;

    procedure tally(cond : boolean; what : string) is
    begin
      if cond then
        passed := passed + 1;
      else
        failed := failed + 1;
        report what & " failed at " & time'image(now) severity error;
      end if;
    end procedure;
  begin
    wait_pair(s, (3, 4), 20 ns, ok);
    tally(ok and now = 10 ns, "pair (3,4)");
    wait_vec(v, "1010", 20 ns, ok);
    tally(ok and now = 10 ns, "vector already there");
    wait_int(n, 6, 50 ns, ok);
    tally(ok and now = 18 ns, "integer 6");
    wait_pair(s, (9, 9), 5 ns, ok);
    tally(not ok and now = 23 ns, "time-out");
    record_ints(n, 2, 20 ns, text, len);
    report "integers: " & text(1 to len) & "at " & time'image(now);
    record_vecs(v, 4, 5 ns, text, len);
    report "vectors: " & text(1 to len) & "at " & time'image(now);
    record_pairs(s, 3, 30 ns, text, len);
    report "pairs: " & text(1 to len) & "at " & time'image(now);
    report "helpers: " & integer'image(passed) & " passed, " & integer'image(failed) & " failed";
    wait;
  end process;
end architecture;
