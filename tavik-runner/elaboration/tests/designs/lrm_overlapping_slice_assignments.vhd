entity tb is
end entity tb;

architecture sim of tb is
  type int_vec is array (natural range <>) of integer;
  signal sv : bit_vector(7 downto 0) := "10110001";
  signal si : int_vec(0 to 4) := (1, 2, 3, 4, 5);
begin
  process
    variable v : int_vec(0 to 5) := (0, 1, 2, 3, 4, 5);
    variable s : string(1 to 6) := "abcdef";
    variable b : bit_vector(7 downto 0) := "11110000";
    variable m : int_vec(0 to 3);
  begin
    -- overlapping copies take the whole old value first, in either direction
    v(1 to 5) := v(0 to 4);
    assert v = (0, 0, 1, 2, 3, 4) report "shift right";
    v(0 to 4) := v(1 to 5);
    assert v = (0, 1, 2, 3, 4, 4) report "shift left";
    s(2 to 6) := s(1 to 5);
    assert s = "aabcde";
    s(1 to 3) := s(4 to 6);
    assert s = "cdecde";
    b(6 downto 0) := b(7 downto 1);
    assert b = "11111000";
    b := b(3 downto 0) & b(7 downto 4);
    assert b = "10001111" report "swap halves in one assignment";
    -- a slice assigned from its own reversed image
    m := (1, 2, 3, 4);
    m := m(3) & m(2) & m(1) & m(0);
    assert m = (4, 3, 2, 1);
    -- signals: the right side reads the current values
    sv(7 downto 1) <= sv(6 downto 0);
    si(1 to 4) <= si(0 to 3);
    wait for 0 ns;
    assert sv = "01100011" report "signal shift " & to_string(sv);
    assert si = (1, 1, 2, 3, 4);
    sv <= sv rol 4;
    si(0 to 2) <= si(2 to 4);
    wait for 0 ns;
    assert sv = "00110110" and si = (2, 3, 4, 3, 4);
    report "slices " & to_string(b) & " " & s & " " & integer'image(v(5)) & " " & to_string(sv) & " " & integer'image(si(0));
    report "done";
    wait;
  end process;
end architecture sim;
