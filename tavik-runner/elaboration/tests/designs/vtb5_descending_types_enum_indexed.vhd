-- Counters and tables on less common index types: an integer type with a descending range ('left,
-- 'low, 'succ, 'leftof, loops over the type and over 'low to 'high), an array indexed by an enumeration
-- type with a state-count table, an enumeration with character literals, and 'val out of range.
entity tb is
end entity;

architecture bench of tb is
  type countdown is range 5 downto 0;
  type state_t is (idle, fetch, decode, execute, writeback);
  type state_count is array (state_t) of natural;
  type wave_t is ('0', '1', 'z', idle, 'x');
  type byname is array (state_t range fetch to execute) of character;
begin
  process
    variable counts : state_count := (others => 0);
    variable s : state_t := idle;
    variable line : string(1 to 6) := (others => ' ');
    variable k : natural := 1;
    variable names : byname := "FDE";
  begin
    report "countdown left " & countdown'image(countdown'left) & " low " & countdown'image(countdown'low) &
      " succ(2) " & countdown'image(countdown'succ(2)) & " leftof(2) " & countdown'image(countdown'leftof(2)) &
      " rightof(2) " & countdown'image(countdown'rightof(2)) & " ascending " & boolean'image(countdown'ascending);
    for i in countdown loop
      line(k) := character'val(character'pos('0') + integer(i));
      k := k + 1;
    end loop;
    report "range order " & line;
    k := 1;
    for i in countdown'low to countdown'high loop
      line(k) := character'val(character'pos('0') + integer(i));
      k := k + 1;
    end loop;
    report "reverse order " & line;
    for step in 1 to 13 loop
      counts(s) := counts(s) + 1;
      if s = state_t'high then
        s := fetch;
      else
        s := state_t'succ(s);
      end if;
    end loop;
    for st in state_t loop
      report state_t'image(st) & " visited " & integer'image(counts(st));
    end loop;
    report "wave images " & wave_t'image('z') & " " & wave_t'image(idle) & " pos of 'x' " &
      integer'image(wave_t'pos('x')) & " value " & wave_t'image(wave_t'value("IDLE")) & " " &
      wave_t'image(wave_t'value("'1'"));
    report "names " & names(fetch) & names(names'right) & " of decode " & names(decode) & " left " &
      state_t'image(names'left) & " length " & integer'image(names'length);
    k := 7;
    report "val 7 " & state_t'image(state_t'val(k));
    wait;
  end process;
end architecture;
