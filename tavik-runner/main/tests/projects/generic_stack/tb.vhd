entity tb is
end entity tb;
architecture sim of tb is
  signal done : boolean := false;
begin
  w : entity work.worker generic map (N => 4) port map (done => done);
  process
  begin
    wait until done;
    report "done";
    wait;
  end process;
end architecture sim;
