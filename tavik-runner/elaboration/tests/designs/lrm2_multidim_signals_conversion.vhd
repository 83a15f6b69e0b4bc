-- GHDL 2.0 refuses conversions between array types whose index types are not closely related, as VHDL-93 did;
-- VHDL-2008 asks only for closely related element types. The expected output follows the language.
entity tb is
end entity tb;

architecture sim of tb is
  type grid is array (natural range <>, natural range <>) of bit;
  type color is (r, g, b);
  type cgrid is array (color range <>, integer range <>) of bit;
  signal board : grid(0 to 1, 0 to 2) := (others => (others => '0'));
begin
  process
    variable c : cgrid(r to g, 1 to 3);
    variable total : natural := 0;
  begin
    board(1, 2) <= '1';
    board(0, 0) <= '1' after 2 ns;
    wait on board;
    assert now = 0 ns and board(1, 2) = '1' and board(0, 0) = '0';
    wait until board(0, 0)'event;
    assert now = 2 ns;
    c := cgrid(board);
    assert c(r, 1) = '1' and c(g, 3) = '1' and c(g, 1) = '0';
    assert c'left(1) = r and c'right(2) = 3;
    for i in c'range(1) loop
      for j in c'range(2) loop
        if c(i, j) = '1' then
          total := total + color'pos(i) * 10 + j;
        end if;
      end loop;
    end loop;
    assert total = 14 report integer'image(total);
    board <= ((others => '1'), "010");
    wait for 0 ns;
    assert board = ("111", "010") and board'length(2) = 3;
    report "grid " & integer'image(total) & " " & bit'image(board(1, 1)) & " " & time'image(board'last_event);
    wait;
  end process;
end architecture sim;
