entity tb is
end entity tb;

architecture sim of tb is
  function wired_or (d : bit_vector) return bit is
  begin
    for i in d'range loop
      if d(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function wired_or;
  subtype rbit is wired_or bit;
  signal en1, en2 : boolean := false;
  signal b : rbit bus := '1';
  signal r : rbit register := '0';
  disconnect b : rbit after 2 ns;
  disconnect r : rbit after 1 ns;
begin
  g1 : block (en1) is
  begin
    b <= guarded '1';
    r <= guarded '1';
  end block g1;
  g2 : block (en2) is
  begin
    b <= guarded '0' after 1 ns;
    r <= guarded '0';
  end block g2;
  process
  begin
    wait for 10 ns;
    en1 <= true;
    wait for 10 ns;
    report "both: b " & bit'image(b) & " r " & bit'image(r);
    en2 <= true;
    en1 <= false;
    wait for 1 ns;
    report "g2 only after 1 ns: b " & bit'image(b) & " r " & bit'image(r);
    wait for 5 ns;
    report "g2 after 6 ns: b " & bit'image(b) & " r " & bit'image(r);
    en2 <= false;
    wait for 1 ns;
    report "g2 off 1 ns: b " & bit'image(b) & " r " & bit'image(r);
    wait for 1 ns;
    report "g2 off 2 ns: b " & bit'image(b) & " r " & bit'image(r);
    wait for 10 ns;
    report "none: b " & bit'image(b) & " r " & bit'image(r) & " b last_event " & time'image(b'last_event)
      & " r last_event " & time'image(r'last_event);
    wait;
  end process;
end architecture sim;
