-- A command interpreter for a register test: hand-written string utilities (find, to_upper, trim,
-- split on spaces) and integer'value of the fields drive writes and reads of a register file; a bad
-- number ends the run with the value error.
entity tb is
end entity;

architecture sim of tb is
  type reg_file_t is array (0 to 7) of integer;

  function to_upper(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'a' and r(i) <= 'z' then
        r(i) := character'val(character'pos(r(i)) - 32);
      end if;
    end loop;
    return r;
  end function;

  function find(s : string; c : character; start : positive := 1) return natural is
  begin
    for i in s'left + start - 1 to s'right loop
      if s(i) = c then
        return i - s'left + 1;
      end if;
    end loop;
    return 0;
  end function;

  function trim(s : string) return string is
    variable lo : integer := s'left;
    variable hi : integer := s'right;
  begin
    while lo <= hi and s(lo) = ' ' loop
      lo := lo + 1;
    end loop;
    while hi >= lo and s(hi) = ' ' loop
      hi := hi - 1;
    end loop;
    return s(lo to hi);
  end function;

  -- The n-th word (from 1) of a line of words separated by runs of spaces; empty past the last.
  function word(s : string; n : positive) return string is
    variable count : natural := 0;
    variable i, j : integer := s'left;
  begin
    while i <= s'right loop
      while i <= s'right and s(i) = ' ' loop
        i := i + 1;
      end loop;
      exit when i > s'right;
      j := i;
      while j <= s'right and s(j) /= ' ' loop
        j := j + 1;
      end loop;
      count := count + 1;
      if count = n then
        return s(i to j - 1);
      end if;
      i := j;
    end loop;
    return "";
  end function;
begin
  process
    variable regs : reg_file_t := (others => 0);
    variable errors : natural := 0;
    procedure execute(line_text : string) is
      constant cmd : string := to_upper(word(line_text, 1));
      variable index, value : integer;
    begin
      if cmd = "WRITE" then
        index := integer'value(word(line_text, 2));
        value := integer'value(word(line_text, 3));
        regs(index) := value;
      elsif cmd = "READ" then
        index := integer'value(word(line_text, 2));
        value := integer'value(word(line_text, 3));
        if regs(index) /= value then
          errors := errors + 1;
          report "read r" & integer'image(index) & "=" & integer'image(regs(index)) & ", expected " &
            integer'image(value) severity error;
        end if;
      elsif cmd = "SUM" then
        value := 0;
        for k in regs'range loop
          value := value + regs(k);
        end loop;
        report "sum=" & integer'image(value);
      else
        report "unknown command '" & cmd & "'" severity warning;
      end if;
    end procedure;
  begin
    report "upper '" & to_upper("Mixed Case 42!") & "' find '=' at " & integer'image(find("a=b=c", '=')) &
      " next at " & integer'image(find("a=b=c", '=', 3)) & " trim '" & trim("   pad  ") & "'";
    report "words: '" & word("  one two   three ", 1) & "' '" & word("  one two   three ", 3) & "' '" &
      word("  one two   three ", 4) & "'";
    execute("write 3 17");
    execute("  WRITE   5   -4  ");
    execute("Write 0 16#1F#");
    execute("read 3 17");
    execute("read 0 31");
    execute("read 5 4");
    execute("sum");
    execute("flush");
    report "errors=" & integer'image(errors);
    execute("write 1 12x");
    report "not reached";
    wait;
  end process;
end architecture;
