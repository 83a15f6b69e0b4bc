-- Guarded signals of kind bus and register: a disconnected bus resolves over no drivers, a register
-- keeps its last value; `disconnect` delays the disconnection.
entity tb is
end entity;

architecture bench of tb is
  function wired_or(drivers : bit_vector) return bit is
  begin
    report "wired_or over " & integer'image(drivers'length) & " drivers";
    for n in drivers'range loop
      if drivers(n) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function;

  subtype wired_bit is wired_or bit;
  signal wired : wired_bit bus := '1';
  signal held : wired_bit register := '0';
  signal enable : boolean := false;
  signal data : bit := '0';
  disconnect wired : wired_bit after 2 ns;
begin
  gate : block (enable) is
  begin
    wired <= guarded data;
    held <= guarded data;
  end block;

  stimulus : process
  begin
    wait for 1 ns;
    data <= '1';
    enable <= true;
    wait for 5 ns;
    enable <= false;
    wait for 5 ns;
    data <= '0';
    enable <= true;
    wait;
  end process;

  watch : process (wired, held)
  begin
    report "wired " & bit'image(wired) & " held " & bit'image(held);
  end process;

  wired_activity : process
  begin
    wait on wired'transaction;
    report "wired transaction " & bit'image(wired);
  end process;

  held_activity : process
  begin
    wait on held'transaction;
    report "held transaction " & bit'image(held);
  end process;
end architecture;
