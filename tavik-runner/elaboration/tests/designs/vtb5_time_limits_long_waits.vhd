-- Watchdogs near the end of time: a wait for a timeout that reaches exactly time'high, a wait until
-- with a timeout longer than what is left, and now compared against time'high, the way a bench's
-- global timeout is written; the run ends when nothing is left to do.
entity tb is
end entity;

architecture bench of tb is
  signal never : bit := '0';
begin
  process
  begin
    wait for 1 hr;
    report "after an hour " & time'image(now);
    wait until never = '1' for 1 hr;
    report "after a long timeout " & time'image(now) & " event " & boolean'image(never'event);
    wait for time'high - now - 1 fs;
    report "one before the end " & time'image(now) & " left " & time'image(time'high - now);
    wait for 1 fs;
    report "at time'high " & boolean'image(now = time'high);
    wait;
  end process;
end architecture;
