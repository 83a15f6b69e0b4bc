entity tb is
end entity tb;

architecture sim of tb is
  type mix is ('a', idle, 'B', run, '0', \Stop\);
  subtype mid is mix range 'B' to '0';
  type rev is (r0, r1, r2, r3);
  subtype down is rev range r3 downto r1;
begin
  process
    variable m : mix;
  begin
    report "pos " & integer'image(mix'pos('B')) & " val " & mix'image(mix'val(5)) & " succ "
      & mix'image(mix'succ(idle)) & " pred " & mix'image(mix'pred('0')) & " leftof "
      & mix'image(mix'leftof(run)) & " rightof " & mix'image(mix'rightof('a'));
    report "mid left " & mix'image(mid'left) & " high " & mix'image(mid'high) & " pos "
      & integer'image(mid'pos(run)) & " asc " & boolean'image(mid'ascending) & " base "
      & mix'image(mid'base'right);
    report "down left " & rev'image(down'left) & " right " & rev'image(down'right) & " low "
      & rev'image(down'low) & " succ " & rev'image(down'succ(r1)) & " leftof " & rev'image(down'leftof(r1))
      & " rightof " & rev'image(down'rightof(r3)) & " asc " & boolean'image(down'ascending);
    report "image " & mix'image('a') & " " & mix'image(\Stop\) & " " & mix'image(idle) & " value "
      & mix'image(mix'value("  RUN ")) & " " & mix'image(mix'value("'0'")) & " " & mix'image(mix'value("\Stop\"));
    m := mix'value("Idle");
    for i in mix loop
      m := i;
    end loop;
    report "last " & mix'image(m) & " count " & integer'image(mix'pos(mix'high) - mix'pos(mix'low) + 1);
    for i in down loop
      report "down loop " & rev'image(i) & " " & integer'image(rev'pos(i));
    end loop;
    wait;
  end process;
end architecture sim;
