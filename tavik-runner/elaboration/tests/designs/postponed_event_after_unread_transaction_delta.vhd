-- A postponed process runs in the last delta cycle of a time step. A driver that nothing reads still makes
-- a delta cycle when it gets a transaction, so 'EVENT of a signal that changed in an earlier cycle of that
-- time step is false there; a time step with a single cycle keeps it true.
entity tb is
end entity;

architecture sim of tb is
  signal s, t, unread : bit := '0';
begin
  s <= '1' after 3 ns;
  t <= '1' after 5 ns;
  -- a transaction without an event one delta after each event on s
  unread <= '0' when s = '1' else '0';

  postponed process
  begin
    wait on s, t;
    report "s'event=" & boolean'image(s'event) & " t'event=" & boolean'image(t'event) &
      " s=" & bit'image(s) & " t=" & bit'image(t);
  end process;
end architecture;
