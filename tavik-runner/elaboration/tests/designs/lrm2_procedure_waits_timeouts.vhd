entity tb is
end entity tb;

architecture sim of tb is
  signal req, ack : bit := '0';
  procedure handshake (signal r : out bit; signal a : in bit; timeout : in time; ok : out boolean) is
  begin
    r <= '1';
    wait until a = '1' for timeout;
    ok := a = '1';
    r <= '0';
  end procedure;
begin
  responder : process
  begin
    wait until req = '1';
    wait for 3 ns;
    ack <= '1', '0' after 1 ns;
    wait until req = '1';
    wait;
  end process;

  master : process
    variable ok : boolean;
  begin
    handshake(req, ack, 10 ns, ok);
    assert ok and now = 3 ns report "first at " & time'image(now);
    wait for 1 ns;
    handshake(req, ack, 10 ns, ok);
    assert not ok and now = 14 ns report "second at " & time'image(now);
    report "handshakes done at " & time'image(now);
    wait;
  end process;
end architecture sim;
