-- Shared variables of integer subtypes whose range a generic gives (relaxed rules): each instance counts in
-- its own range, and the count that leaves the smaller range is an error.
entity counter is
  generic (limit : natural);
end entity;

architecture a of counter is
  shared variable hits : integer range 0 to limit := limit / 2;
begin
  process
  begin
    for i in 1 to 3 loop
      hits := hits + 1;
      report "limit " & integer'image(limit) & ": " & integer'image(hits);
      wait for 1 ns;
    end loop;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture a of tb is
begin
  wide : entity work.counter generic map (limit => 10);
  narrow : entity work.counter generic map (limit => 3);
end architecture;
