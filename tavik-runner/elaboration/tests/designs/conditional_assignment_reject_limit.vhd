-- The pulse rejection limit of a conditional or selected signal assignment bounds the window in which old
-- transactions are removed, as in the equivalent process.
entity tb is
end entity;

architecture sim of tb is
  signal s : bit;
  signal c, w, p : integer;
begin
  s <= '1' after 1 ns, '0' after 3 ns;
  c <= reject 1 ns inertial 1 after 4 ns when s = '1' else 0 after 4 ns;
  with s select w <= reject 1 ns inertial 1 after 4 ns when '1', 0 after 4 ns when others;
  process (s)
  begin
    if s = '1' then
      p <= reject 1 ns inertial 1 after 4 ns;
    else
      p <= reject 1 ns inertial 0 after 4 ns;
    end if;
  end process;

  process
  begin
    for i in 1 to 4 loop
      wait on c, w, p;
      report "at " & time'image(now) & ": c " & integer'image(c) & ", w " & integer'image(w) & ", p "
        & integer'image(p);
    end loop;
    wait;
  end process;
end architecture;
