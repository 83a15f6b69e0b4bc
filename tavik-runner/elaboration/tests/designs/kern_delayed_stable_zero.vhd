-- s'delayed(0 ns) follows s one delta later; s'stable(0 ns) is false only in the delta of an event.
entity tb is
end entity;

architecture bench of tb is
  signal s : integer := 0;
begin
  stimulus : process
  begin
    wait for 1 ns;
    s <= 1;
    wait for 0 ns;
    s <= 2;
    wait for 1 ns;
    s <= 2;
    wait;
  end process;

  watch : process
  begin
    wait on s, s'delayed(0 ns), s'stable(0 ns), s'quiet(0 ns);
    report "s " & integer'image(s) & " delayed " & integer'image(s'delayed(0 ns)) & " stable "
      & boolean'image(s'stable(0 ns)) & " quiet " & boolean'image(s'quiet(0 ns)) & " stable(1 ns) "
      & boolean'image(s'stable(1 ns));
  end process;
end architecture;
