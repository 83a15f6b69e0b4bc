entity tb is
end entity tb;

architecture sim of tb is
  type level is ('L', 'M', 'H', 'X');
  type mix is (off, 'o', hi, '1');
  subtype mid is level range 'M' to 'H';
  subtype down_level is level range 'H' downto 'L';
begin
  process
  begin
    assert level'succ('L') = 'M' and level'pred('X') = 'H';
    assert level'leftof('M') = 'L' and level'rightof('M') = 'H';
    assert mid'succ('M') = 'H' and mid'base'succ('H') = 'X';
    -- the base type gives 'succ and 'pred; a descending subtype reverses 'leftof and 'rightof
    assert down_level'succ('M') = 'H' and down_level'pred('M') = 'L';
    assert down_level'leftof('M') = 'H' and down_level'rightof('M') = 'L';
    assert down_level'left = 'H' and down_level'right = 'L' and down_level'low = 'L' and down_level'high = 'H';
    assert level'pos('X') = 3 and level'val(1) = 'M';
    assert level'image('H') = "'H'" and level'value("'X'") = 'X';
    assert mix'image(off) = "off" and mix'image('o') = "'o'" and mix'value("HI") = hi;
    assert mix'succ('o') = hi and mix'pred('1') = hi;
    assert mix'leftof('o') = off and mix'rightof(hi) = '1';
    report "level " & level'image(down_level'leftof('L')) & " " & mix'image(mix'rightof(off));
    wait;
  end process;
end architecture sim;
