-- Elements and fields of signals whose scalar subtype takes its range
-- from a generic, assigned one at a time (concurrently, in a process and
-- through a for-generate); the last assignment is out of the range.
entity slots is
  generic (N : positive := 4);
end entity;

architecture rtl of slots is
  subtype slot is natural range 0 to N - 1;
  type slot_array is array (0 to N - 1) of slot;
  type entry is record
    s : slot;
    k : integer;
  end record;
  signal a : slot_array := (others => 0);
  signal g : slot_array;
  signal r : entry := (0, 0);
begin
  a(2) <= N - 1;
  r.s <= N - 2;
  each : for i in 0 to N - 1 generate
    g(i) <= (N - i) mod N;
  end generate;

  process
    variable v : slot_array := (others => 0);
  begin
    v(1) := N - 1;
    a(0) <= v(1) - 1 after 1 ns;
    wait for 2 ns;
    report "a " & integer'image(a(0)) & integer'image(a(2)) & " r.s " & integer'image(r.s)
      & " g " & integer'image(g(0)) & integer'image(g(1)) & integer'image(g(N - 1));
    a(1) <= N;
    wait;
  end process;
end architecture;

entity tb is
end entity;

architecture bench of tb is
begin
  dut : entity work.slots generic map (5);
end architecture;
