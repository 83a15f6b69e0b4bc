entity gen is
  port (o : out integer := 0; r : out bit_vector(1 to 2) := "00");
end entity gen;

architecture rtl of gen is
begin
  process
  begin
    o <= 1 after 1 ns, 2 after 3 ns;
    r(1) <= '1' after 2 ns;
    wait on o;
    report "own out port: o " & integer'image(o) & " event " & boolean'image(o'event) & " last_value "
      & integer'image(o'last_value) & " delayed " & integer'image(o'delayed(1 ns));
    wait on o'transaction;
    report "transaction of o at " & time'image(now) & " stable " & boolean'image(o'stable(1500 ps));
    wait until r(1) = '1' or o = 5 for 10 ns;
    report "r(1) " & bit'image(r(1)) & " r driving " & bit'image(r(1)'driving_value)
      & " at " & time'image(now);
    wait;
  end process;
end architecture rtl;

entity tb is
end entity tb;

architecture sim of tb is
  function any (v : bit_vector) return bit is
  begin
    for i in v'range loop
      if v(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function any;
  subtype rbit is any bit;
  signal o : integer;
  signal r : bit_vector(1 to 2);
  signal line : rbit bus := '1';
  signal en : boolean := false;
begin
  u : entity work.gen port map (o => o, r => r);
  manual : block is
    signal guard : boolean := false;
  begin
    guard <= en;
    line <= guarded '1' after 1 ns;
  end block manual;
  process
  begin
    wait for 5 ns;
    report "line with guard off " & bit'image(line);
    en <= true;
    wait for 2 ns;
    report "line with guard on " & bit'image(line);
    en <= false;
    wait for 1 ns;
    report "line with guard off again " & bit'image(line) & " last_event " & time'image(line'last_event);
    wait;
  end process;
end architecture sim;
