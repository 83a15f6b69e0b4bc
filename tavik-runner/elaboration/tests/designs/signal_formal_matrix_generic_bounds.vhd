-- A signal formal of a two-dimensional array type whose index range comes from a generic, driven and read
-- element by element.
entity sub is
  generic (n : positive);
end entity;
architecture a of sub is
  type mat_t is array (0 to n - 1, 1 to 2) of bit;
  signal m : mat_t := (others => (others => '0'));
  procedure set (signal x : inout mat_t) is
  begin
    x(n - 1, 2) <= '1';
    x(0, 1) <= '1';
  end procedure;
  procedure show (signal x : in mat_t) is
  begin
    for i in x'range(1) loop
      report integer'image(i) & ": " & bit'image(x(i, 1)) & bit'image(x(i, 2));
    end loop;
  end procedure;
begin
  process
  begin
    set(m);
    wait for 1 ns;
    show(m);
    wait;
  end process;
end architecture;
entity tb is end entity;
architecture a of tb is
begin
  u : entity work.sub generic map (n => 3);
end architecture;
