-- A process that loops without a wait deletes, with a transport assignment at the current time, the
-- transaction its other assignment queued 1 ns later in the pass before, and queues it again: the value of
-- the last pass matures at 1 ns.
entity tb is
end entity;

architecture a of tb is
  signal s : integer := 0;
begin
  process
    variable n : natural := 0;
  begin
    loop
      n := n + 1;
      s <= transport n;
      s <= transport 1000000 + n after 1 ns;
      exit when n = 200000;
    end loop;
    wait for 0 ns;
    report "s=" & integer'image(s);
    wait for 1 ns;
    report "s=" & integer'image(s);
    wait;
  end process;
end architecture;
