-- Predefined functions as resolution functions: MAXIMUM and MINIMUM of the predefined vector types and
-- the logical reductions, which take one array of the resolved type and return an element of it.
entity driver is
  generic (V : integer; T : time);
  port (o : out integer);
end entity;

architecture a of driver is
begin
  o <= V, V + 10 after T;
end architecture;

entity tb is
end entity;

architecture test of tb is
  subtype max_int is maximum integer;
  subtype min_small is minimum integer range -5 to 20;
  subtype max_real is maximum real;
  subtype min_time is minimum time;
  subtype any_bit is "or" bit;
  subtype all_bool is "and" boolean;
  subtype odd_bits is "xor" bit;
  signal hi : max_int := 0;
  signal lo : min_small := 0;
  signal r : max_real := 0.0;
  signal t : min_time := 1 sec;
  signal b : any_bit;
  signal ok : all_bool := true;
  signal parity : odd_bits;
  signal wired : max_int;
  subtype low_times is (minimum) time_vector;
  signal tv : low_times(1 to 2) := (others => 1 ns);
  type pair is record
    count : max_int;
    flag : any_bit;
  end record;
  signal p : pair := (0, '0');
begin
  hi <= 3, -7 after 2 ns;
  hi <= 5, -9 after 2 ns;
  lo <= 4, 19 after 3 ns;
  lo <= 12, -5 after 2 ns;
  r <= 1.5, 0.25 after 2 ns;
  r <= -2.0, 0.5 after 2 ns;
  t <= 5 ns, 30 ns after 2 ns;
  t <= 10 ns, 20 ns after 2 ns;
  b <= '0', '1' after 2 ns;
  b <= '0';
  ok <= true, false after 3 ns;
  ok <= true;
  parity <= '1';
  parity <= '1', '0' after 2 ns;
  parity <= '1';
  u1 : entity work.driver generic map (V => 1, T => 4 ns) port map (wired);
  u2 : entity work.driver generic map (V => 7, T => 1 ns) port map (wired);
  u3 : entity work.driver generic map (V => -3, T => 2 ns) port map (wired);
  tv <= (4 ns, 9 ns), (7 ns, 2 ns) after 2 ns;
  tv(2) <= 5 ns;
  p.count <= 2;
  p.flag <= '1' after 1 ns;
  set_pair : process
  begin
    p <= (8, '0');
    wait for 2 ns;
    p.count <= 1;
    wait;
  end process;

  check : process
  begin
    for i in 0 to 4 loop
      wait for 0 ns;
      report "at " & time'image(now) & ": max " & integer'image(hi) & ", min " & integer'image(lo) &
             ", real max " & real'image(r) & ", time min " & time'image(t) & ", or " & bit'image(b) &
             ", and " & boolean'image(ok) & ", xor " & bit'image(parity) & ", wired " & integer'image(wired) &
             ", pair " & integer'image(p.count) & " " & bit'image(p.flag) & ", times " & time'image(tv(1)) &
             " " & time'image(tv(2));
      wait for 1 ns;
    end loop;
    wait;
  end process;
end architecture;
