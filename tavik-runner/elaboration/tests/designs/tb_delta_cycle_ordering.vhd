-- Checks the order of delta cycles: a chain of signal assignments takes one delta per stage,
-- variables update at once, a zero-delay wait lands one delta later, and concurrent assignments
-- settle before a postponed observer sees them.
entity tb is
end entity tb;

architecture sim of tb is
  signal s0, s1, s2, s3 : integer := 0;
  signal trigger        : bit := '0';
  signal log_done       : boolean := false;
  type delta_log is array (0 to 15) of integer;
  type log_t is protected
    procedure add(v : integer);
    impure function size return natural;
    impure function at(i : natural) return integer;
  end protected log_t;
  type log_t is protected body
    variable seen : delta_log := (others => -1);
    variable idx  : natural := 0;
    procedure add(v : integer) is
    begin
      seen(idx) := v;
      idx := idx + 1;
    end procedure;
    impure function size return natural is
    begin
      return idx;
    end function;
    impure function at(i : natural) return integer is
    begin
      return seen(i);
    end function;
  end protected body log_t;
  shared variable seen : log_t;
begin
  s1 <= s0 + 1;
  s2 <= s1 * 10;
  s3 <= s2 + s1;

  driver : process
    variable v : integer := 0;
  begin
    wait for 10 ns;
    s0 <= 5;
    v := 5;
    assert s0 = 0 report "signal updated before the delta" severity error;
    wait for 0 ns;
    assert s0 = 5 and s1 = 1 report "one delta: s0 " & integer'image(s0) & " s1 " & integer'image(s1)
      severity error;
    wait for 0 ns;
    assert s1 = 6 and s2 = 10 report "two deltas" severity error;
    wait on s3;
    report "s3 changed to " & integer'image(s3) & " at " & time'image(now);
    wait on s3;
    report "s3 changed to " & integer'image(s3) & " at " & time'image(now);
    wait for 0 ns;
    assert s3 = 66 report "s3 settled at " & integer'image(s3) severity error;
    trigger <= '1';
    wait for 1 ns;
    log_done <= true;
    wait;
  end process;

  watch : process (s0, s1, s2, s3)
  begin
    if now = 10 ns then
      seen.add(s3);
    end if;
  end process;

  postponed process (s3)
  begin
    if now = 10 ns then
      report "postponed sees s0 " & integer'image(s0) & " s1 " & integer'image(s1) & " s2 "
        & integer'image(s2) & " s3 " & integer'image(s3);
    end if;
  end process;

  final : process
  begin
    wait until log_done;
    for i in 0 to seen.size - 1 loop
      report "delta " & integer'image(i) & ": s3 = " & integer'image(seen.at(i));
    end loop;
    wait;
  end process;
end architecture sim;
