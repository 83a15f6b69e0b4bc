-- A process waiting on two signals with events in the same delta resumes once; a 0 ns timeout meets
-- an event of the next delta or comes alone.
entity tb is
end entity;

architecture bench of tb is
  signal a : integer := 0;
  signal b : integer := 0;
  signal c : integer := 0;
begin
  stimulus : process
  begin
    a <= 1;
    b <= 1;
    wait for 1 ns;
    c <= 1;
    wait;
  end process;

  both : process
    variable resumes : natural := 0;
  begin
    wait on a, b;
    resumes := resumes + 1;
    report "resume " & integer'image(resumes) & " a'event " & boolean'image(a'event) & " b'event "
      & boolean'image(b'event);
  end process;

  zero_timeout : process
  begin
    wait for 1 ns;
    wait on c for 0 ns;
    report "zero timeout with c event " & boolean'image(c'event) & " c " & integer'image(c);
    wait on c for 0 ns;
    report "second zero timeout c'event " & boolean'image(c'event) & " at " & time'image(now);
    wait;
  end process;
end architecture;
