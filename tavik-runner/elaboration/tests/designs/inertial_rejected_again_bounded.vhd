-- A process that loops without a wait assigns a value now and another 1 ns later with inertial delay, whose
-- rejection removes the first; each pass schedules both again, on a scalar and on a vector: only the values
-- of the last pass 1 ns later mature.
entity tb is
end entity;

architecture a of tb is
  signal s : integer := 0;
  signal v : integer_vector(0 to 2) := (others => 0);
begin
  process
    variable n : natural := 0;
  begin
    loop
      n := n + 1;
      s <= n;
      s <= 1000000 + n after 1 ns;
      v <= (others => n);
      v <= (others => 2000000 + n) after 1 ns;
      exit when n = 200000;
    end loop;
    wait for 0 ns;
    report "s=" & integer'image(s) & " v(1)=" & integer'image(v(1));
    wait for 1 ns;
    report "s=" & integer'image(s) & " v(1)=" & integer'image(v(1));
    wait;
  end process;
end architecture;
