entity tb is end;
architecture a of tb is
  type mixed is ('a', idle, 'Z', busy, '0', \Weird Name\, 'x');
  type rmixed is array (mixed range <>) of integer;
  subtype mid is mixed range 'Z' to \Weird Name\;
  subtype dmid is mixed range \Weird Name\ downto 'Z';
  type ch_vec is array (natural range <>) of mixed;
begin
  process
    variable m : mixed := 'Z';
    variable t : rmixed(mixed) := (others => 0);
    variable cv : ch_vec(0 to 3) := "aZ0x";
  begin
    report mixed'image(m) & " " & mixed'image(mixed'succ(m)) & " " & mixed'image(mixed'pred(m));
    report mixed'image(mixed'leftof(m)) & " " & mixed'image(mixed'rightof(m));
    report integer'image(mixed'pos(\Weird Name\)) & " " & mixed'image(mixed'val(6));
    report mixed'image(mixed'value(" IDLE ")) & " " & mixed'image(mixed'value("'x'"));
    report mixed'image(mid'low) & " " & mixed'image(mid'high) & " " & integer'image(mid'pos(busy));
    report mixed'image(dmid'left) & " " & mixed'image(dmid'succ('Z')) & " " & mixed'image(dmid'leftof('0'));
    report mixed'image(dmid'rightof('0')) & " " & mixed'image(dmid'pred('0'));
    report boolean'image(dmid'ascending) & " " & boolean'image(mid'ascending);
    for i in dmid loop
      report "dmid " & mixed'image(i);
    end loop;
    for i in t'reverse_range loop
      report "rev " & mixed'image(i);
    end loop;
    for i in cv'range loop
      t(cv(i)) := t(cv(i)) + i;
    end loop;
    for k in t'range loop
      if t(k) /= 0 then report "t(" & mixed'image(k) & ")=" & integer'image(t(k)); end if;
    end loop;
    null;
    report boolean'image('a' < idle) & boolean'image(maximum(cv) = 'x') & mixed'image(minimum('Z', busy));
    report character'image(character'val(200)) & character'image(nul) & character'image(character'succ('~'));
    report integer'image(character'pos('A')) & " " & character'image(character'value("' '"));
    report character'image(character'value("ESC"));
    wait;
  end process;
end;
