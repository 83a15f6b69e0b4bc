entity tb is end entity;
architecture sim of tb is
  type mixed_t is ('a', 'B', Idle, \Run Fast\, \idle\, ''', ' ');
  type state_t is (S_RESET, s_Wait, sDone);
begin
  process
  begin
    for m in mixed_t loop
      report "mixed " & integer'image(mixed_t'pos(m)) & " " & mixed_t'image(m) & " len " & integer'image(mixed_t'image(m)'length);
    end loop;
    report "value " & mixed_t'image(mixed_t'value("IDLE")) & " " & mixed_t'image(mixed_t'value("\Run Fast\")) & " " &
           mixed_t'image(mixed_t'value("'a'")) & " " & mixed_t'image(mixed_t'value(" \idle\ ")) & " " & mixed_t'image(mixed_t'value("'''"));
    report "state " & state_t'image(s_wait) & " " & state_t'image(state_t'value("sdone")) & " " & to_string(S_RESET) &
           " succ " & state_t'image(state_t'succ(S_RESET)) & " pred " & state_t'image(state_t'pred(sDone)) &
           " leftof " & state_t'image(state_t'leftof(sDone)) & " high " & state_t'image(state_t'high);
    report "quotes ""q"" " & character'image('"') & " " & string'("a""b") & " " & character'image(''');
    report "chars " & character'image(character'val(128)) & " " & character'image(character'val(160)) & " " &
           character'image(character'val(255)) & " " & character'image(del) & " " & character'image(c128) & " " & character'image(esc);
    wait;
  end process;
end architecture;
