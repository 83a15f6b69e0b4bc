entity tb is end;
architecture a of tb is
  function wand(v : bit_vector) return bit is
  begin
    for i in v'range loop if v(i) = '0' then return '0'; end if; end loop;
    return '1';
  end;
  signal b : wand bit bus := '1';
  signal r : wand bit register := '1';
  signal t : bit;
begin
  p1 : process
  begin
    b <= '0', null after 3 ns, '0' after 5 ns, null after 6 ns;
    r <= '0', null after 2 ns;
    wait for 10 ns;
    b <= transport '0' after 1 ns, null after 2 ns;
    wait;
  end process;
  p2 : process
  begin
    wait for 1 ns;
    b <= '1';
    r <= '1', null after 4 ns;
    wait for 3 ns;
    b <= null;
    wait;
  end process;
  mon : process (b, r)
  begin
    report "b=" & bit'image(b) & " r=" & bit'image(r) & " b'active=" & boolean'image(b'active);
  end process;
  t <= b'transaction;
  process (t) begin report "b transaction " & bit'image(t); end process;
end;
