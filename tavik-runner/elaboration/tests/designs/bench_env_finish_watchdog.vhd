-- A watchdog ends a bench whose handshake never completes with FINISH and a nonzero status.
entity tb is
end entity tb;

architecture sim of tb is
  signal req, ack : bit := '0';
begin
  requester : process
  begin
    for i in 1 to 3 loop
      req <= '1';
      wait until ack = '1' for 20 ns;
      if ack /= '1' then
        report "request " & integer'image(i) & " timed out" severity warning;
      end if;
      req <= '0';
      wait for 10 ns;
    end loop;
    wait;
  end process;

  responder : process
    variable served : natural := 0;
  begin
    wait until req = '1';
    served := served + 1;
    if served < 2 then
      wait for 5 ns;
      ack <= '1';
      wait until req = '0';
      ack <= '0';
    else
      report "responder stalls after " & integer'image(served - 1) & " requests";
      wait;
    end if;
  end process;

  watchdog : process
  begin
    wait for 60 ns;
    report "watchdog fired at " & time'image(now) severity error;
    std.env.finish(3);
    wait;
  end process;
end architecture sim;
